#pragma once
// The material choice: the learner picks a section and the number of new units (or an own
// filter by level, part of speech and kind of unit), the units are drawn into the lesson list
// and the lesson plan opens.
#include "CoreLessonStore.h"
#include "MaterialChoiceLogic.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class TALScrollBar;
class TAALabel;
class TKVCheckBox;
class TKvBelka;
class TKvGroupFrame;
class TKvResButton;

class TfrmWyborMaterialu : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmWyborMaterialu(QWidget *parent = nullptr);
    ~TfrmWyborMaterialu() override;

    QLabel *Image1 = nullptr;
    TKvBelka *Belka = nullptr;
    TAALabel *L_dzial = nullptr;
    QComboBox *CB_Gr_Tem = nullptr;
    TALScrollBar *AdvTrackBar1 = nullptr;
    TAALabel *l_ilosc_zdan = nullptr;
    TAALabel *L_Nauka = nullptr, *L_nauka2 = nullptr;
    TKvResButton *Nauka1 = nullptr;  // "Nauka słówek", Tag 0
    TKvResButton *Nauka2 = nullptr;  // "Nauka zdań", Tag 1
    TKvGroupFrame *Grupa = nullptr;
    TKvResButton *btnExpand_GRUPA = nullptr, *btnCollaps_GRUPA = nullptr;
    TKVCheckBox *RadioPoziom_GRUPA[5] = {};     // level 0..4
    TKVCheckBox *RadioTyp_GRUPA[7] = {};        // part of speech 0..4, 6 (no 5)
    TKVCheckBox *RadioJednostka_GRUPA[4] = {};  // kind of unit 0..3
    TAALabel *ilosc_GRUPA = nullptr;
    TAALabel *L1_GRUPA = nullptr, *L2_GRUPA = nullptr, *L3_GRUPA = nullptr;
    TKvResButton *btnAccept_GRUPA = nullptr;    // "Nauka "
    TKvResButton *KvResButton3 = nullptr;       // minimise
    TKvResButton *KvResButton4 = nullptr;       // leave the program
    TKvResButton *KvResButton6 = nullptr;       // "Pomoc"
    TKvResButton *KvResButton7 = nullptr;       // "Wróć"

    int ChosenSection = 0;
    QList<int> SectionCodes;  // group code of each combo row after row 0
    const material::MaterialCounts &counts() const { return m_counts; }
    const material::FilteredCount &filtered() const { return m_filtered; }
    bool filterOpen() const { return m_filterOpen; }

    void CountMaterial();
    void CountFiltered(bool build);
    void CB_Gr_TemClick();
    void AdvTrackBar1_Change();
    void Nauka1Click(int tag);
    void btnAccept_GRUPAClick();
    void ExpandFilter();
    void CollapseFilter();
    void btnExpand_GRUPAClick();
    void btnCollaps_GRUPAClick();
    void KvResButton7Click();  // "Wróć"
    void KvResButton4Click();  // leave the program

    // The filter as the radio buttons show it.
    material::Filter selectedFilter() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void setRadiosFromSettings();
    void setFilterControlsVisible(bool visible);
    void moveFrame(int dy);
    void startLesson(const material::PoolChoice &pool, const QString &caption);
    void storeChoices();

    lesson::CoreLessonStore m_store;
    material::MaterialCounts m_counts;
    material::FilteredCount m_filtered;
    bool m_filterOpen = true;
};

extern TfrmWyborMaterialu *frmWyborMaterialu;
