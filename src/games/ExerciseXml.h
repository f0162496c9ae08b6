#pragma once
// The matching exercise file (bonus\ustaw\<name>.xml): root `cwiczenie` with `config` and
// `body`, read into a typed tree. The program only reads these files.
//
// The reader streams the document in order and fills the tree as it goes, so a file that
// breaks part way keeps everything read before the fault (a file broken after its third
// `para` still gives three pairs). Element and attribute names match exactly, case-sensitive.
// Only the five predefined entities are expanded: a document that declares entities of its
// own (external files, the "billion laughs") is refused before anything of it is read.
// Encodings: what the XML declaration names among UTF-8, UTF-16 and windows-1250 (the
// program's own code page table).
#include <QList>
#include <QString>

namespace exercisexml {

// One repeated element with an `id` attribute and text.
struct TXMLIdTextType
{
    int id = 0;
    QString text;
};

// Repeated elements addressed by a 0-based index.
template <typename T>
class TXMLList
{
public:
    int Count() const { return int(m_items.size()); }
    const T &operator[](int index) const { return m_items.at(index); }
    T &operator[](int index) { return m_items[index]; }
    T &Add()
    {
        m_items.append(T());
        return m_items.last();
    }
    void Clear() { m_items.clear(); }

private:
    QList<T> m_items;
};

using TXMLNazwaType = TXMLIdTextType;
using TXMLNazwaTypeList = TXMLList<TXMLNazwaType>;
using TXMLPolecenieType = TXMLIdTextType;
using TXMLPolecenieTypeList = TXMLList<TXMLPolecenieType>;
// A pair definition: "left=right[=another left...]"; its id is never used.
using TXMLParaType = TXMLIdTextType;
using TXMLParyType = TXMLList<TXMLParaType>;

struct TXMLConfigType
{
    int ID = 0;
    QString multimedia;
    TXMLNazwaTypeList nazwa;
    int grupa = 0;
    int poziom = 0;
    int typ_cw = 0;
    QString param1;
    QString param2;
};

struct TXMLBodyType
{
    QString html;
    TXMLPolecenieTypeList polecenie;
    TXMLParyType pary;
};

struct TXMLCwiczenieType
{
    TXMLConfigType config;
    TXMLBodyType body;
};

// Files larger than this are not exercise files; they are refused unread.
inline constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

// Reads FileName into Exercise (which is emptied first). True when the whole document was
// read; false on any fault (missing or unreadable file, malformed XML, a root other than
// `cwiczenie`, declared entities, an unknown encoding, a `polecenie` id that is no number),
// with Exercise holding what came before the fault and Error saying what went wrong.
bool Getcwiczenie(const QString &FileName, TXMLCwiczenieType &Exercise, QString *Error = nullptr);
// The same from the file's bytes.
bool ParseCwiczenie(const QByteArray &Bytes, TXMLCwiczenieType &Exercise, QString *Error = nullptr);

// The instruction: the text of the last `polecenie` whose id is 0; empty when none is.
QString Instruction(const TXMLCwiczenieType &Exercise);

} // namespace exercisexml
