#pragma once
// The wait window: a caption and a bar that long loads and saves move.
#include <QElapsedTimer>
#include <QWidget>

class QLabel;

class TfrmProgress : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget *parent = nullptr);

    // Max := max, the caption, an empty bar; shown (not modal) and painted once.
    void StartProgress(int max, const QString &caption);
    // The bar's width is position / Max x 200 pixels, rounded to the nearest whole number
    // (halves to even); nothing while Max is 0. No other events are processed. Loaders call
    // this once per record, so the window is repainted only when the drawn bar grows or
    // shrinks by a pixel, and then at most about 60 times a second: a load never waits on
    // the window system record by record. A width not yet drawn shows at the next repaint.
    void SetProgress(int position);

    int Max = 0;
    QLabel *Label1 = nullptr;
    int barWidth() const { return m_barWidth; }
    // The width the last repaint drew.
    int drawnBarWidth() const { return m_drawnWidth; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *event) override;

private:
    int m_barWidth = 0;
    int m_drawnWidth = 0;
    QElapsedTimer m_sinceRepaint;
};

extern TfrmProgress *frmProgress;
