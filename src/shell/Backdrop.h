#pragma once
// The black backdrop behind every screen; it never takes input.
#include <QWidget>

class TForm22 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

extern TForm22 *Form22;
