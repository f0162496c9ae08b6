#pragma once
// The exercise window's feedback panel: its markup drawn line by line in Verdana, the
// course's script where the markup switches to it, scrolled by lines.
#include "FeedbackMarkup.h"

#include <QList>
#include <QString>
#include <QWidget>

class FeedbackPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FeedbackPanel(QWidget *parent = nullptr);
    void setMarkup(const QString &markup);
    QString markup() const { return m_markup; }
    QString plainText() const;
    void scrollBy(int lines);
    int firstLine() const { return m_first; }
    int lineCount() const { return int(m_lines.size()); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_markup;
    QList<QList<exercise::FeedbackRun>> m_lines;
    int m_first = 0;
};

