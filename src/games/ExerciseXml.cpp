/*
 * Reads an exercise XML document into the typed tree. ParseCwiczenie chooses how the bytes reach
 * QXmlStreamReader from the declared encoding, then a Reader walks the elements in document order
 * and fills config, body and pairs as it goes. Each level loops on nextChild, which stops at the
 * end of the current element or on a fault. Every handler returns false at the first fault so the
 * walk unwinds, and fault() tells an ordinary end from a failure. Getcwiczenie adds opening the
 * file and the size limit in front of the parse.
 */
#include "games/ExerciseXml.h"

#include "platform/Cp1250.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace exercisexml {
namespace {

// Blank or non-numeric text such as "" or "abc" gives 0 rather than a fault; " 12 " gives 12
// because the text is trimmed first.
int lenientInt(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The encoding named by the XML declaration, lower case; empty when the bytes carry a byte
// order mark or no declaration names one (the parser's own rules apply then).
QString declaredEncoding(const QByteArray &bytes)
{
    // A byte order mark wins over any declared name: the bytes then go to the parser unchanged and
    // it reads the mark itself.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return {};
    // Only a declaration at the very first byte counts; leading whitespace makes the result empty.
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    // Only the bytes before the first "?>" are searched, read as Latin-1 so each byte is one
    // character; encoding="Windows-1250" gives "windows-1250".
    const auto m = re.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(1).trimmed().toLower() : QString();
}

bool isCp1250Name(const QString &name)
{
    // The names are compared in lower case, which matches because declaredEncoding lowers what it
    // finds.
    return name == u"windows-1250" || name == u"cp1250" || name == u"x-cp1250";
}

class Reader
{
public:
    Reader(TXMLCwiczenieType &out) : m_out(out) {}

    // The error text prefers the reason given to fail, because fail sets no error in the parser
    // itself.
    bool run(QXmlStreamReader &xml, QString *error)
    {
        m_xml = &xml;
        const bool ok = document();
        if (!ok && error)
            *error = m_error.isEmpty() ? xml.errorString() : m_error;
        return ok;
    }

private:
    // Only the first reason is kept, so later failures during unwinding cannot hide the cause; the
    // result is always false so callers can return it directly.
    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    // The next start element among the children of the current one; false at its end or
    // on a fault (which fault() tells apart).
    bool nextChild()
    {
        while (!m_xml->atEnd()) {
            const auto token = m_xml->readNext();
            // A DTD that declares entities stops the read at once, before the root element is
            // reached.
            if (token == QXmlStreamReader::DTD && !m_xml->entityDeclarations().isEmpty()) {
                m_xml->raiseError(QStringLiteral("Plik deklaruje własne encje"));
                return false;
            }
            // An entity reference the parser reports instead of resolving is turned into an error,
            // not kept as text.
            if (token == QXmlStreamReader::EntityReference) {
                m_xml->raiseError(QStringLiteral("Nieznana encja"));
                return false;
            }
            // Text, comments and processing instructions between children are passed over; an end
            // tag closes the current element's children.
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
        }
        return false;
    }
    bool fault() const { return m_xml->hasError() || !m_error.isEmpty(); }

    bool text(QString &out)
    {
        // IncludeChildElements joins the text of nested elements, so markup inside html yields its
        // text instead of a fault.
        const QString t = m_xml->readElementText(QXmlStreamReader::IncludeChildElements);
        // On a parser error out is left untouched, so the tree holds only texts that were read
        // whole.
        if (m_xml->hasError())
            return false;
        out = t;
        return true;
    }
    bool intText(int &out)
    {
        QString t;
        if (!text(t))
            return false;
        out = lenientInt(t);
        return true;
    }
    bool skip()
    {
        // Reads through to the matching end tag, so an unknown element is passed over with all its
        // content.
        m_xml->skipCurrentElement();
        return !m_xml->hasError();
    }

    bool document()
    {
        // With no start element at all the parser may have no error of its own, so fail supplies
        // one; an existing parser error is kept instead.
        if (!nextChild())
            return fault() ? false : fail(QStringLiteral("Brak elementu głównego"));
        if (m_xml->name() != u"cwiczenie")
            return fail(QStringLiteral("Element główny nie jest elementem cwiczenie"));
        while (nextChild()) {
            // Children other than config and body are skipped; a repeated config or body adds to
            // the same tree, appending list items and overwriting single values.
            const bool ok = m_xml->name() == u"config" ? config() : m_xml->name() == u"body" ? body() : skip();
            if (!ok)
                return false;
        }
        if (fault())
            return false;
        // Anything after the root must still be well formed.
        while (!m_xml->atEnd())
            m_xml->readNext();
        return !m_xml->hasError();
    }

    bool config()
    {
        TXMLConfigType &c = m_out.config;
        while (nextChild()) {
            const QStringView n = m_xml->name();
            bool ok;
            // Numeric fields go through lenientInt, so a non-numeric ID, grupa, poziom or typ_cw
            // becomes 0 without failing the read.
            if (n == u"ID")
                ok = intText(c.ID);
            else if (n == u"multimedia")
                ok = text(c.multimedia);
            else if (n == u"nazwa") {
                TXMLNazwaType item;
                // The attribute is read before text(), because readElementText moves past the
                // start element whose attributes are current.
                item.id = lenientInt(m_xml->attributes().value(QStringLiteral("id")).toString());
                ok = text(item.text);
                // The item is appended only after its text was read whole, so a fault inside a
                // nazwa leaves no half item.
                if (ok)
                    c.nazwa.Add() = item;
            } else if (n == u"grupa")
                ok = intText(c.grupa);
            else if (n == u"poziom")
                ok = intText(c.poziom);
            else if (n == u"typ_cw")
                ok = intText(c.typ_cw);
            else if (n == u"param1")
                ok = text(c.param1);
            else if (n == u"param2")
                ok = text(c.param2);
            else
                ok = skip();
            if (!ok)
                return false;
        }
        return !fault();
    }

    bool body()
    {
        TXMLBodyType &b = m_out.body;
        while (nextChild()) {
            const QStringView n = m_xml->name();
            bool ok;
            if (n == u"html")
                ok = text(b.html);
            else if (n == u"polecenie") {
                // The instruction is found by its id, so an id that is no number is a fault.
                TXMLPolecenieType item;
                bool number = false;
                // A missing attribute gives empty text, which toInt rejects, so every polecenie
                // must carry an id; " 5 " passes as 5 after trimming.
                item.id = m_xml->attributes().value(QStringLiteral("id")).toString().trimmed().toInt(&number);
                if (!number)
                    return fail(QStringLiteral("Atrybut id polecenia nie jest liczbą"));
                ok = text(item.text);
                if (ok)
                    b.polecenie.Add() = item;
            } else if (n == u"pary")
                ok = pary();
            else
                ok = skip();
            if (!ok)
                return false;
        }
        return !fault();
    }

    bool pary()
    {
        while (nextChild()) {
            // Anything other than para inside pary is skipped together with its content.
            if (m_xml->name() != u"para") {
                if (!skip())
                    return false;
                continue;
            }
            TXMLParaType item;
            item.id = lenientInt(m_xml->attributes().value(QStringLiteral("id")).toString());
            if (!text(item.text))
                return false;
            // Pairs are appended to the body's single list, so two pary elements give one list in
            // document order.
            m_out.body.pary.Add() = item;
        }
        return !fault();
    }

    TXMLCwiczenieType &m_out;
    QXmlStreamReader *m_xml = nullptr;
    QString m_error;
};

} // namespace

bool ParseCwiczenie(const QByteArray &Bytes, TXMLCwiczenieType &Exercise, QString *Error)
{
    // Emptying first means a failed parse never mixes data from an earlier call into the result.
    Exercise = TXMLCwiczenieType();
    const QString encoding = declaredEncoding(Bytes);
    QXmlStreamReader xml;
    // Here the windows-1250 bytes are turned into text with platform::fromCp1250 before the parser
    // sees them.
    if (isCp1250Name(encoding)) {
        // Handed over as text, so the parser leaves the declared name alone.
        xml.addData(platform::fromCp1250(Bytes));
    } else if (encoding.isEmpty() || encoding == u"utf-8" || encoding == u"utf8" || encoding.startsWith(u"utf-16")) {
        // UTF-8, UTF-16 and undeclared documents go in as bytes, and the parser works out their
        // encoding.
        xml.addData(Bytes);
    } else {
        // Any other declared name, iso-8859-2 for instance, is refused before parsing, with the
        // name in the message.
        if (Error)
            *Error = QStringLiteral("Nieobsługiwane kodowanie: ") + encoding;
        return false;
    }
    xml.setNamespaceProcessing(false);
    Reader reader(Exercise);
    return reader.run(xml, Error);
}

bool Getcwiczenie(const QString &FileName, TXMLCwiczenieType &Exercise, QString *Error)
{
    Exercise = TXMLCwiczenieType();
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = f.errorString();
        return false;
    }
    // The size is checked after opening, so a missing file reports the open error; a file over 4
    // MiB is refused without being read.
    if (f.size() > MaxFileBytes) {
        if (Error)
            *Error = QStringLiteral("Plik jest za duży");
        return false;
    }
    return ParseCwiczenie(f.readAll(), Exercise, Error);
}

QString Instruction(const TXMLCwiczenieType &Exercise)
{
    QString instruction;
    // The loop does not stop at the first match, which is how the later of two id-0 entries is the
    // one returned.
    for (int i = 0; i < Exercise.body.polecenie.Count(); ++i)
        if (Exercise.body.polecenie[i].id == 0)
            instruction = Exercise.body.polecenie[i].text;
    return instruction;
}

} // namespace exercisexml
