#pragma once
// "Dodaj grupę" of the windows that put new units in a group (the item editor, the QA import):
// the name asked for in the one-line input, the group added and gt_s.txt written, and the
// learner told why not when it cannot be.

// The new group's code (it is the last of the group tables); 0 when no group was added.
int AskNewThematicGroup();
