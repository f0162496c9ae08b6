#include "FeedbackMarkup.h"

namespace exercise {

namespace {
struct Tag
{
    const char16_t *name;
    int kind;  // 0 break, 1 italic on, 2 off, 3 bold on, 4 off, 5 foreign, 6 Polish
};
constexpr Tag kTags[] = {{u"<br>", 0},      {u"<i>", 1},        {u"</i>", 2}, {u"<b>", 3},
                         {u"</b>", 4},      {u"<charset>", 5},  {u"<polski>", 6}};
} // namespace

QList<QList<FeedbackRun>> ParseFeedbackMarkup(const QString &markup)
{
    QList<QList<FeedbackRun>> lines;
    if (markup.isEmpty())
        return lines;
    QList<FeedbackRun> line;
    FeedbackRun run;
    auto flush = [&] {
        if (!run.text.isEmpty())
            line.append(run);
        run.text.clear();
    };
    int pos = 0;
    while (pos < markup.size()) {
        int matched = -1;
        int length = 0;
        if (markup.at(pos) == QLatin1Char('<')) {
            for (const Tag &t : kTags) {
                const QString name = QString::fromUtf16(t.name);
                if (QStringView(markup).mid(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                    matched = t.kind;
                    length = int(name.size());
                    break;
                }
            }
        }
        if (matched < 0) {
            run.text += markup.at(pos++);
            continue;
        }
        flush();
        pos += length;
        switch (matched) {
        case 0:
            lines.append(line);
            line.clear();
            break;
        case 1: run.italic = true; break;
        case 2: run.italic = false; break;
        case 3: run.bold = true; break;
        case 4: run.bold = false; break;
        case 5: run.foreign = true; break;
        case 6: run.foreign = false; break;
        }
    }
    flush();
    lines.append(line);
    return lines;
}

QString FeedbackPlainText(const QList<QList<FeedbackRun>> &lines)
{
    QStringList out;
    for (const auto &line : lines) {
        QString s;
        for (const FeedbackRun &r : line)
            s += r.text;
        out.append(s);
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace exercise
