#pragma once
// The definitions exercise "C_DefForm": word tiles in a bank above a board of definitions;
// the learner drags each word onto the row of its definition and checks. The result is
// recorded under the exercise that was current when the file was loaded.
#include "games/DefinitionsBoard.h"
#include "games/DefinitionsFile.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QFont>
#include <QWidget>

class BonusDrag;
class QLabel;
class TAALabel;
class TKvBelka;
class TKvProgress;
class TKvResButton;

// A word tile: the tile picture and the word in 10-point Trebuchet MS, centred.
class TDefTile : public QWidget
{
    Q_OBJECT
public:
    TDefTile(QWidget *parent, int word, const QString &text);
    int Word;
    QString Text;
    QString Hint;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_face;
};

class TC_DefForm : public QWidget
{
    Q_OBJECT
public:
    explicit TC_DefForm(QWidget *parent = nullptr);
    ~TC_DefForm() override;

    // Builds the board of the entry's file (its prefix "def_" dropped); the caller shows the
    // window. A missing or damaged file clears the board, tells the learner and gives false.
    bool LoadDefinitions(const QString &EntryName);
    void EvaluateDefinitions();
    void btnPoprawneClick();
    void btnJeszczeRazClick();

    const bonus::DefinitionsBoard &board() const { return m_board; }
    QList<TDefTile *> tiles() const { return m_tiles; }
    // The drop rectangle of row r (1-based) in window coordinates.
    QRect rowRect(int row) const;
    int lastScore() const { return m_score; }
    // The one font of every definition line on the board, the room a line has in it, and the
    // lines a row shows of a definition (at most RowLines).
    static constexpr int RowLines = 2;
    QFont definitionFont() const { return m_lineFont; }
    int definitionRoom() const;
    QStringList definitionLines(const QString &definition) const;

    TAALabel *lbl_polecenie = nullptr;
    QLabel *IMG_Plansza = nullptr;
    TKvResButton *btnSprawdz = nullptr;
    TKvResButton *btnPoprawne = nullptr;
    TKvResButton *btnJeszczeRaz = nullptr;
    TKvResButton *btnWroc = nullptr;
    TKvResButton *btnPomoc = nullptr;
    TKvProgress *Panel_wynik = nullptr;
    TKvBelka *belka = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool loadFile();
    void clearBoard();
    void paintBoard();
    bool tilePressed(TDefTile *tile, const QPoint &at);
    void tileReleased(TDefTile *tile, const QPoint &windowPos);
    QPoint tilePlaceInRow(int row) const;

    QLabel *m_background = nullptr;
    QImage m_backgroundImage;
    QString m_path;
    QString m_key;
    int m_type = 0;
    bonus::DefinitionsData m_data;
    bonus::DefinitionsBoard m_board;
    QList<TDefTile *> m_tiles;
    QList<QLabel *> m_marks;
    int m_longest = 0;
    QFont m_lineFont;
    int m_score = -1;
    BonusDrag *m_drag = nullptr;
    int m_dragRow = 0;
    QPoint m_dragStart;
};

extern TC_DefForm *C_DefForm;
