#pragma once
// TMyImageList: picture strips whose frames (side by side, all of one width) are drawn with a
// transparent colour left out. A query for an entry the list does not hold answers 33.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QVector>

class QPainter;

class TMyImageList : public QObject
{
    Q_OBJECT
public:
    static constexpr int MissingSize = 33;

    explicit TMyImageList(QObject *parent = nullptr);

    // Adds a strip of frames `frameWidth` wide; pixels of `transparent` are left out when
    // drawn. Returns the entry's index (0-based).
    int Add(const QImage &strip, int frameWidth, const QColor &transparent, int left = 0,
            int top = 0);
    int Count() const { return int(m_entries.size()); }
    void Clear() { m_entries.clear(); }

    // Draws frame `frame` of entry `index` into `clip` (the area being painted, in the
    // painter's coordinates, with the frame's left edge at x = 0); an empty clip draws the
    // whole frame at (0, 0). Nothing for an entry the list does not hold.
    void Draw(QPainter &canvas, int index, int frame, const QRect &clip = QRect()) const;
    int GetImageWidth(int index) const;
    int GetImageHeight(int index) const;
    int GetImageLeft(int index) const;
    int GetImageTop(int index) const;

private:
    struct Entry
    {
        int frameWidth = 0;
        QImage strip; // transparent colour already turned into alpha
        int left = 0;
        int top = 0;
    };
    bool holds(int index) const { return index >= 0 && index < m_entries.size(); }
    QVector<Entry> m_entries;
};
