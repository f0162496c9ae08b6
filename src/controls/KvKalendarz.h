#pragma once
// TKvKalendarz: one month as a grid of day cells under a header of day names; the owner paints
// each day's content through OnDrawDataCell. Today's cell is tinted.
#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

class TKvKalendarz : public QWidget
{
    Q_OBJECT
public:
    explicit TKvKalendarz(QWidget *parent = nullptr);

    QDate Data() const { return m_data; }
    // Keeps the month of the date (stored as its first day).
    void SetData(const QDate &value);
    QString Podsumowanie() const { return m_podsumowanie; }
    void setPodsumowanie(const QString &v) { m_podsumowanie = v; update(); }
    int FirstWeekday() const { return m_firstWeekday; }
    int DaysInMonth() const { return m_daysInMonth; }

    // Paints one day's content into its inner rectangle.
    std::function<void(TKvKalendarz *sender, QPainter &painter, const QRect &r, const QDate &day)>
        OnDrawDataCell;
    std::function<void(TKvKalendarz *sender, QPainter &painter)> OnStartPaint;
    std::function<void(TKvKalendarz *sender, QPainter &painter)> OnEndPaint;

    // The inner rectangle of the cell of `day` (1-based) in the current month; empty when the
    // month has no such day.
    QRect DayRect(int day) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QDate m_data;
    QString m_podsumowanie;
    int m_firstWeekday = 1;
    int m_daysInMonth = 30;
};
