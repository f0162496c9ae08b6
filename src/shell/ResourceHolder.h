#pragma once
// The never-shown holder of the shared media components: the two players of the sound layer,
// the image strips of the transparent buttons, and the right and wrong answer marks.
#include <QImage>
#include <QWidget>

class TMyImageList;

namespace sound {
class TMciPlayer;
class TOggPlayer;
}

class TForm5 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    // The sound layer's shared players (its MCI player works in milliseconds).
    sound::TMciPlayer &MediaPlayer1();
    sound::TOggPlayer &OggPlayer1();

    TMyImageList *MyImageList1 = nullptr;
    QImage stan_ok;  // 18 x 18: a right answer
    QImage stan_bad; // 18 x 18: a wrong answer
};

extern TForm5 *Form5;
