#pragma once
// The sections and packages chooser: the sections of the word base with a figure each and
// the packages (exercises of the results table) of the chosen one. What it offers depends on
// ChooserMode: 1 packages to start and own packages to delete, 2 and 3 (4 alike) the started
// and the mastered results with the statistics panel, 5 a learning panel per section.
#include "SectionsChooserLogic.h"

#include <QDialog>
#include <QFrame>

#include <functional>

class QComboBox;
class QLabel;
class TAALabel;
class TKVCheckBox;
class TKvBelka;
class TKvGroupFrame;
class TKvResButton;

// Set by the opener before the chooser is shown.
extern int ChooserMode;

// An owner-drawn list of 18-pixel rows: the window paints each row and hears the clicks.
class TChooserRows : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 18;
    explicit TChooserRows(QWidget *parent);

    std::function<int()> rowCount;
    std::function<void(QPainter &p, int row, const QRect &rect, bool selected)> paintRow;
    int first = 0;      // first row on screen (0-based)
    int selected = -1;  // 0-based, -1 = none
    int visibleRows() const { return height() / RowHeight; }
    // The row at y on screen, -1 when there is none.
    int rowAt(int y) const;
    void scrollBy(int rows);
    void ensureVisible(int row);

signals:
    void rowClicked(int row);
    void rowDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class TWyborZdanForm : public QDialog
{
    Q_OBJECT
public:
    explicit TWyborZdanForm(QWidget *parent = nullptr);
    ~TWyborZdanForm() override;

    QLabel *Image1 = nullptr;
    TKvBelka *Belka = nullptr;
    TAALabel *L_tytul = nullptr;
    TChooserRows *pb_dzialy2 = nullptr;
    TKvResButton *L_btn_up = nullptr, *L_btn_dn = nullptr;
    TChooserRows *pb_paczki = nullptr;
    TKvResButton *btn_up = nullptr, *btn_dn = nullptr;
    QFrame *shp_focus = nullptr;  // Tag in its property "tag": 1 sections, 2 packages
    TAALabel *lbl_info = nullptr;
    TKvResButton *k_usun = nullptr;
    TKvResButton *btnWyniki_powtorek = nullptr;
    TKvResButton *k_wynik_powt_2 = nullptr;
    QWidget *pb_stat = nullptr;
    TAALabel *L_Nauka = nullptr, *L_Tryb_nauki = nullptr, *L_ile = nullptr;
    TKvResButton *K_Nauka = nullptr, *K_ustaw = nullptr;
    TKvGroupFrame *Panel1 = nullptr;
    QComboBox *CB_tryb_nauki = nullptr;
    TKVCheckBox *CB_Czy_Zdania = nullptr;
    QComboBox *CB_Poziom = nullptr, *CB_Rodzaj = nullptr, *CB_Jakie_Cw = nullptr, *CB_Uczone = nullptr;
    QComboBox *CB_Ile_teraz = nullptr;
    TKvResButton *k_Zatwierdz = nullptr, *K_zamknij_ustaw = nullptr;
    TKvResButton *B_OK = nullptr, *B_Zamknij = nullptr;

    // The statistics of the last CountKnown (the progress screen reads them too).
    sections::KnownStats Stats;

    void CountKnown(bool mastered);
    void FillSectionStats();
    void ShowPackages();
    void CountSectionMaterial(int row);
    void FilterPool();
    void FormActivate();

    void pb_paczkiDblClick();
    void k_usunClick();
    void btnWyniki_powtorekClick();
    void k_wynik_powt_2Click();
    void K_NaukaClick();
    void K_ustawClick();
    void k_ZatwierdzClick();
    void K_zamknij_ustawClick();
    void CB_tryb_naukiClick();
    void CB_Ile_terazClick();

    const QList<sections::SectionRow> &sectionRows() const { return m_sections; }
    const QList<sections::PackageRow> &packageRows() const { return m_packages; }
    const QList<int> &pool() const { return m_pool.pool; }
    int chosenSection() const { return m_section; }
    // Selects section row `row` (0-based) as a click does.
    void selectSection(int row);
    // Selects package row `row` (0-based) as a click does.
    void selectPackage(int row);
    int focusList() const { return m_focus; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void paintSection(QPainter &p, int row, const QRect &rect, bool selected);
    void paintPackage(QPainter &p, int row, const QRect &rect, bool selected);
    void paintStatistics(QPainter &p);
    void fillSections(bool mastered);
    void showStatisticsPanel(bool visible);
    void setFocusList(int list);
    void moveSelection(int delta);
    void setBackground(const QString &relative);
    void showLearningPanel(bool visible);
    int requestedCount() const;
    bool resultsMode() const { return ChooserMode == 2 || ChooserMode == 3 || ChooserMode == 4; }
    // Mode 4 is handled as mode 3: the results with the statistics panel.
    bool statisticsMode() const { return ChooserMode == 3 || ChooserMode == 4; }

    TAALabel *m_packagesHeading = nullptr;
    QList<sections::SectionRow> m_sections;
    QList<sections::PackageRow> m_packages;
    sections::SectionMaterial m_material;
    sections::PanelPool m_pool;
    int m_section = 0;  // chosen group code
    int m_focus = 1;
    QString m_deleteName, m_deleteTitle;
    bool m_refreshing = false;
    bool m_mastered = false;

    friend class TStatisticsPanel;
};

extern TWyborZdanForm *WyborZdanForm;

// "Ćwiczenia dodatkowe": ChooserMode 1, then with `sectionsChooser` this chooser shown
// modeless, else the exercise list modally.
void OpenAdditionalExercises(bool sectionsChooser);
