#pragma once
// TForm27 "Dodaj komentarz": one line of text in and out through CommentText.
//
// Usage (exercise window, browser, item editor):
//   CommentText = comment;  Form27->setHeading(QString());  Form27->setMaxLength(80);
//   Form27->exec();         // CommentText: the trimmed text ("Dodaj"), empty ("Usuń"),
//                           // or unchanged (close button, Esc)
// The field never cuts a text that is longer than the maximum it is opened with.
#include "ItemDialogsFrame.h"

#include <functional>

extern QString CommentText;

class TForm27 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm27(QWidget *parent = nullptr);

    // The line above the field (empty by default); the field's maximum length (100 by default).
    void setHeading(const QString &text);
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }

    // Why a text cannot be taken (empty when it can); "Dodaj" then shows it and keeps the
    // dialog open with the text. Unset: every text is taken.
    std::function<QString(const QString &text)> refusal;

    TAALabel *L_Naglowek = nullptr;
    QLineEdit *Edit1 = nullptr;
    TKvResButton *K_Dodaj = nullptr;  // "Dodaj"
    TKvResButton *K_Usun = nullptr;   // "Usuń"

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void add();
    int m_maxLength = 100;
};

extern TForm27 *Form27;

// Form27 as a one-line input under `heading`, at most `maxLength` characters; `refusal` keeps it
// open on a text that cannot be taken. The trimmed answer; empty when refused or when the
// dialog was not made. What it asks for (the name of a group or of an exercise) is Polish: the
// field keeps the platform's Ctrl keys meanwhile, a comment's national letters come back after.
QString AskOneLine(const QString &heading, int maxLength, std::function<QString(const QString &)> refusal = {});
