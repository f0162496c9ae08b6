#pragma once
// Links from a word to its example sentences, by item code (con_a.txt, con1..4.txt).
#include <QString>

namespace wordbase {

inline constexpr int MaxConnections = 27000;

extern int ConnectionCount;
extern int ConnectionFrom[MaxConnections + 1];
extern int ConnectionTo[MaxConnections + 1];
extern bool ConnectionFlag[MaxConnections + 1];

void ClearConnections();
// Appends the connections of one ANSI file ("word code = sentence code = flag") while below
// capacity; a missing file adds nothing.
void LoadConnections(const QString &fileName);

} // namespace wordbase
