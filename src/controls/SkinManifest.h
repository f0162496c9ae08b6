#pragma once
// The skin manifest: the list of every picture and sound of the skin pack, read by the pack
// generator (tools/skingen) and by the test that checks the built pack against it.
//
// Files: tools/skingen/manifest.txt, then every tools/skingen/manifest_*.txt in name order
// (each group of controls keeps its own file). One entry per line:
//
//   NAME  WIDTHxHEIGHT  RECIPE  [key=value ...]      a picture of exactly that size
//   NAME  wav           RECIPE  [key=value ...]      a sound
//
// '#' starts a comment; blank lines are skipped. NAME may hold brace groups that expand to
// several entries: "G0{1,3}_{N,H}" gives G01_N, G01_H, G03_N, G03_H; "{1..6}" is a range.
// RECIPE names a drawing routine of the generator (tools/skingen/Recipes*.cpp); the routine
// gets the expanded name, the size and the key=value arguments. Names are unique across all
// files, letter case ignored.
#include <QColor>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

struct SkinManifestEntry
{
    QString name;
    bool sound = false;
    QSize size;                      // pictures only
    QString recipe;
    QMap<QString, QString> args;
    QString file;                    // manifest file and line, for messages
    int line = 0;
};

// Expands the brace groups of a name pattern.
QStringList ExpandSkinName(const QString &pattern);
// Reads one manifest file and appends its entries. False with a message on a bad line or an
// unreadable file.
bool ReadSkinManifest(const QString &path, QList<SkinManifestEntry> &out, QString *error);
// The manifest files of a folder: manifest.txt first, then manifest_*.txt by name.
QStringList SkinManifestFiles(const QString &folder);
// Reads every manifest of the folder; fails on a bad line or a name given twice.
bool ReadSkinManifests(const QString &folder, QList<SkinManifestEntry> &out, QString *error);

// The colour of a picture in the flat debug skin: solid, opaque, different for neighbouring
// pieces, so geometry tests can tell which piece covers a pixel.
QColor FlatSkinColour(const QString &name);
