// The rows of the plain text lists hold the accents over Polish capitals and the tails below:
// inside its own row each letter is as tall as when drawn freely and touches neither edge of
// the row, in every font the lists use.
#include "controls/FontFaces.h"
#include "controls/TextRows.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The first and last line of `area` holding a dark pixel; {-1, -1} when none does.
std::pair<int, int> inkRows(const QImage &image, const QRect &area)
{
    std::pair<int, int> rows{-1, -1};
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                if (rows.first < 0)
                    rows.first = y;
                rows.second = y;
                break;
            }
    return rows;
}

// The height of the letter in `font`, black on white with room all round.
int freeInkHeight(const QFont &font, const QString &letter)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, letter);
    p.end();
    const auto [top, bottom] = inkRows(image, image.rect());
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

TEST(TextRows, EveryRowHoldsTheAccentsAndTailsOfItsLetters)
{
    struct Face
    {
        const char *face;
        int points;
    };
    const Face faces[] = {{"Tahoma", 9}, {"Tahoma", 8}, {"Verdana", 9}, {"Arial", 10}};
    const QStringList letters = {QStringLiteral("Ć"), QStringLiteral("Ś"), QStringLiteral("Ż"), QStringLiteral("ę"),
                                 QStringLiteral("ą"), QStringLiteral("g")};
    for (const Face &f : faces) {
        const QFont font = SkinFont(QString::fromLatin1(f.face), f.points);
        QListWidget list;
        list.setFont(font);
        list.setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
        controls::FitRowsToText(&list);
        list.addItems(letters);
        list.setCurrentRow(-1);
        list.resize(120, 400);
        list.show();
        QApplication::processEvents();
        const QImage shown = list.viewport()->grab().toImage();
        for (int i = 0; i < letters.size(); ++i) {
            const QRect row = list.visualItemRect(list.item(i));
            EXPECT_GE(row.height(), controls::TextRowHeight(font)) << f.face << " " << f.points;
            const auto [top, bottom] = inkRows(shown, row);
            const int whole = freeInkHeight(font, letters[i]);
            ASSERT_GT(whole, 0);
            const std::string what = std::string(f.face) + " " + std::to_string(f.points) + " " + letters[i].toStdString();
            EXPECT_GT(top, row.top()) << what << ": the letter reaches the row's top edge";
            EXPECT_LT(bottom, row.bottom()) << what << ": the letter reaches the row's bottom edge";
            EXPECT_GE(bottom - top + 1, whole - 1) << what << ": cut to " << bottom - top + 1 << " of " << whole;
        }
    }
}
