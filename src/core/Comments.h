#pragma once
// The learner's own comments on items (<UserDir><BaseId>kom.txt, ANSI, read only):
// "code = comment = type", where type 1 or 3 also changes the item's kind.
namespace wordbase {

void LoadComments();

} // namespace wordbase
