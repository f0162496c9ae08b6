#pragma once
// Two small recording dialogs that nothing in the program opens; they are made at start and
// kept ready.
//   TForm19 "Nagranie:": the edited unit's recording with a play button.
//   TForm34: a file picker for recordings (drives, folders, files "*.wav" when its tag is -2,
//            else "*.*"); OK sets the tag to 1, puts the file name into L_Plik and remembers
//            the folder in WavPickDir.
#include "learning/ItemDialogsFrame.h"

class QComboBox;
class QListWidget;

class TForm19 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);

    TAALabel *L_Wybrano = nullptr;
    TKvResButton *K_Odtworz = nullptr;
    TKvResButton *K_OK = nullptr;
    TKvResButton *K_Wybierz = nullptr;     // "Wybierz (z pliku)": no action
    TKvResButton *K_Bez_nagrania = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString recordingPath() const;
};

extern TForm19 *Form19;

// The folder TForm34 opens in: the program folder until a file was chosen.
extern QString WavPickDir;

class TForm34 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm34(QWidget *parent = nullptr);

    int Tag = 0;
    QComboBox *DriveComboBox1 = nullptr;
    QListWidget *DirectoryListBox1 = nullptr;
    QListWidget *FileListBox1 = nullptr;
    TAALabel *L_Katalog = nullptr;
    TAALabel *L_Plik = nullptr;
    TKvResButton *K_Odtworz = nullptr;
    TKvResButton *K_OK = nullptr;

    QString currentFolder() const { return m_folder; }
    // Shows the folder's subfolders and its files by the mask.
    void openFolder(const QString &folder);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fileChosen();
    void ok();
    QString m_folder;
};

extern TForm34 *Form34;
