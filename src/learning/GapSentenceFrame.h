#pragma once
// The sentence of a gap exercise with its answer fields placed at the gaps, and its meaning
// under it.
#include "ChoiceBuilders.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLineEdit;

class GapSentenceFrame : public QWidget
{
    Q_OBJECT
public:
    explicit GapSentenceFrame(QWidget *parent = nullptr);
    QLineEdit *E_Wpis[4] = {};  // 1..3
    void setSentence(const exercise::GapSentence &sentence, const QString &meaning);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QFont meaningFont() const;
    struct Word { QRect rect; QString text; bool meaning; };
    QList<Word> m_words;
};

