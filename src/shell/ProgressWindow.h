#pragma once
// The wait window: a caption and a bar that long loads and saves move.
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
    // (halves to even); nothing while Max is 0. No other events are processed.
    void SetProgress(int position);

    int Max = 0;
    QLabel *Label1 = nullptr;
    int barWidth() const { return m_barWidth; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *event) override;

private:
    int m_barWidth = 0;
};

extern TfrmProgress *frmProgress;
