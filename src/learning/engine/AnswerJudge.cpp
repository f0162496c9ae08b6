/*
 * Decides whether a typed answer counts as right. BuildAcceptedAnswers turns the "/"-separated
 * synonyms into alternatives, and BuildAnswerVariants derives rewritten forms of the expected text
 * from the base's variant pairs. JudgeTypedAnswer tries the expected text, then the variants, then
 * the alternatives, passing each through text::NormalizeAnswer before comparing. JudgeGapAnswers
 * runs the same chain once per gap field and merges the verdicts.
 */
#include "AnswerJudge.h"

#include "core/TextRoutines.h"

namespace exercise {

namespace {

bool startsWithTo(const QString &s)
{
    // Besides the case-insensitive "to " prefix, the first two characters must be plain ASCII.
    return s.size() >= 3 && s.left(3).compare(QLatin1String("to "), Qt::CaseInsensitive) == 0
           && s.at(0).unicode() < 128 && s.at(1).unicode() < 128;
}

void appendLimited(QStringList &list, const QString &s, int limit)
{
    // Keeps the list at most `limit` long: with limit 40, the 41st and every later text replace
    // entry 40, so only the last of them survives.
    if (list.size() < limit)
        list.append(s);
    else
        list[limit - 1] = s;  // further ones overwrite the last place
}

QString normalized(const QString &typed)
{
    QString g = text::NormalizeAnswer(typed);
    // One trailing backslash is dropped after normalising, unless it is the whole answer, so a
    // lone backslash is not turned into an empty answer.
    if (g.size() > 1 && g.endsWith(QLatin1Char('\\')))
        g.chop(1);
    return g;
}

} // namespace

QStringList BuildAcceptedAnswers(const QString &synonyms, const AcceptedAnswerContext &c)
{
    QStringList list;
    if (!synonyms.isEmpty()) {
        for (const QString &part : synonyms.split(QLatin1Char('/'))) {
            const QString t = part.trimmed();
            // Synonyms "go/ /leave" give "go" and "leave": blank parts are skipped, and parts
            // beyond MaxAcceptedAnswers are dropped.
            if (!t.isEmpty() && list.size() < MaxAcceptedAnswers)
                list.append(t);
        }
    }
    // The list holds at most MaxAcceptedAnswers texts; what comes after is ignored.
    auto add = [&list](const QString &s) {
        if (list.size() < MaxAcceptedAnswers)
            list.append(s);
    };
    // Synonyms "go/leave" with item text "depart" give go, leave, depart, to go, to leave, to
    // depart.
    if (c.kind == 6 && c.foreignLanguage == 1 && c.partOfSpeech == 3) {
        if (!c.itemText.trimmed().isEmpty())
            add(c.itemText.trimmed());
        // n is fixed before the loop, so the "to " forms added inside it are not visited again.
        const int n = int(list.size());
        for (int i = 0; i < n; ++i)
            if (!startsWithTo(list.at(i)))
                add(QStringLiteral("to ") + list.at(i));
    }
    if (c.kind == 8 && c.foreignLanguage == 2 && !c.itemPlural.trimmed().isEmpty())
        add(QStringLiteral("die ") + c.itemPlural.trimmed());
    return list;
}

QStringList BuildAnswerVariants(const QString &expected, const QList<QPair<QString, QString>> &pairs)
{
    QStringList out;
    for (const auto &a : pairs) {
        if (a.first.isEmpty())
            continue;
        const int p = int(expected.indexOf(a.first));
        if (p < 0)
            continue;
        // For expected "x x" and the pair ("x","y"), the first occurrence gives "y x". The inner
        // search starts after that match, finds x at 2, and adds "x y" and "y y".
        QString once = expected;
        once.replace(p, a.first.size(), a.second);
        appendLimited(out, once, MaxAnswerVariants);
        const int after = p + int(a.first.size());
        for (const auto &b : pairs) {
            if (b.first.isEmpty())
                continue;
            const int q = int(expected.indexOf(b.first, after));
            if (q < 0)
                continue;
            QString second = expected;
            second.replace(q, b.first.size(), b.second);
            appendLimited(out, second, MaxAnswerVariants);
            QString both = expected;
            both.replace(q, b.first.size(), b.second);  // the later one first keeps p valid
            both.replace(p, a.first.size(), a.second);
            appendLimited(out, both, MaxAnswerVariants);
        }
    }
    return out;
}

TypedVerdict JudgeTypedAnswer(const QString &typed, const QString &expected, const QStringList &variants,
                              const QStringList &accepted, int kind, Qt::CaseSensitivity letterCase)
{
    TypedVerdict v;
    v.given = normalized(typed);
    if (v.given.isEmpty())
        return v;
    // Unicode case folding: "Ż" meets "ż" and "Ш" meets "ш" as "B" meets "b".
    const auto same = [&v, letterCase](const QString &answer) {
        return v.given.compare(answer, letterCase) == 0;
    };
    // A match on the expected text or a variant returns with `accepted` still false, so `accepted`
    // marks only answers that nothing stricter matched.
    if (same(text::NormalizeAnswer(expected))) {
        v.right = true;
        return v;
    }
    for (const QString &variant : variants) {
        if (same(text::NormalizeAnswer(variant))) {
            v.right = true;
            return v;
        }
    }
    // Dictation stops after the variants, before the alternatives.
    if (kind == 5)
        return v;
    for (const QString &alt : accepted) {
        const QString a = text::NormalizeAnswer(alt);
        if (!a.isEmpty() && same(a)) {
            v.right = v.accepted = true;
            return v;
        }
    }
    return v;
}

GapVerdict JudgeGapAnswers(const std::array<QString, 4> &fields, const std::array<QString, 4> &expectedGaps,
                           const QString &itemSynonyms, const QList<QPair<QString, QString>> &variantPairs,
                           Qt::CaseSensitivity letterCase)
{
    GapVerdict v;
    std::array<QString, 4> f;
    for (int i = 1; i <= 3; ++i)
        f[i] = fields[i].trimmed();
    // Synonyms "a/b#c" give gap 1 the alternatives a and b, and gap 2 the alternative c. Kind 12
    // in ctx adds no "to " or "die " forms.
    const QStringList gapSynonyms = itemSynonyms.split(QLatin1Char('#'));
    v.right = true;
    for (int i = 1; i <= 3; ++i) {
        if (expectedGaps[i].isEmpty()) {
            v.gapRight[i] = true;
            continue;
        }
        AcceptedAnswerContext ctx;
        ctx.kind = 12;
        const QStringList accepted =
            BuildAcceptedAnswers(i - 1 < gapSynonyms.size() ? gapSynonyms.at(i - 1) : QString(), ctx);
        const TypedVerdict t = JudgeTypedAnswer(f[i], expectedGaps[i], BuildAnswerVariants(expectedGaps[i], variantPairs),
                                                accepted, 12, letterCase);
        v.gapRight[i] = t.right;
        v.accepted = v.accepted || t.accepted;
        v.right = v.right && t.right;
    }
    // Fields "a", "", "c" give "a; c"; field 1 always comes first, even when empty.
    v.given = f[1];
    for (int i = 2; i <= 3; ++i)
        if (!f[i].isEmpty())
            v.given += QStringLiteral("; ") + f[i];
    if (!v.right)
        v.accepted = false;
    return v;
}

} // namespace exercise
