#pragma once
// The skin pack is a file of the installation that anyone can replace or damage, and Qt's
// resource reader trusts every offset in it (a damaged pack crashed the start inside Qt's tree
// walk; a 3.9 KB one made it allocate 4 GB). So the whole pack is checked here before Qt sees
// it: the header, every node of the tree that can be reached, every name and every entry's
// data inside the file, and the declared size of compressed entries bounded.
#include <QByteArray>
#include <QString>

namespace skinpack {

// Largest pack the loader reads, and largest entry once uncompressed.
constexpr qint64 MaxPackBytes = 64 * 1024 * 1024;
constexpr qint64 MaxEntryBytes = 32 * 1024 * 1024;

// True when `pack` is a Qt binary resource file (versions 1 to 3) that Qt can walk without
// reading outside it. Otherwise false, with the reason in `why` (for the log).
bool IsWholeResourcePack(const QByteArray &pack, QString *why = nullptr);

} // namespace skinpack
