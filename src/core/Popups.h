#pragma once
// Data of the exercise-break pop-ups: up to seven per base, each described by <BaseDir>b<k>.txt
// (name, kind word, data file, interval) and fed by a data file of sentences, maxims or facts.
#include <QString>

namespace popups {

inline constexpr int MaxPopups = 7;
inline constexpr int MaxZdEntries = 300;
inline constexpr int MaxSentEntries = 200;
inline constexpr int MaxBackgroundPictures = 200;

// Kinds held in PopupKind.
inline constexpr quint8 KindSent1 = 1;
inline constexpr quint8 KindZd1 = 2;
inline constexpr quint8 KindZd2 = 3;
inline constexpr quint8 KindWiesz = 5;

extern bool PopupPresent[MaxPopups + 1];
extern QString PopupNames[MaxPopups + 1];
extern quint8 PopupKind[MaxPopups + 1];
extern QString PopupDataFile[MaxPopups + 1];
extern int PopupInterval[MaxPopups + 1];
extern int PopupEntryCount[MaxPopups + 1];

extern QString PopupZd1A[MaxZdEntries + 1];
extern QString PopupZd1B[MaxZdEntries + 1];
extern int PopupZd1Count;
extern QString PopupZd2A[MaxZdEntries + 1];
extern QString PopupZd2B[MaxZdEntries + 1];
extern int PopupZd2Count;
extern QString PopupSentA[MaxSentEntries + 1];
extern QString PopupSentB[MaxSentEntries + 1];
extern QString PopupSentC[MaxSentEntries + 1];
extern QString PopupSentD[MaxSentEntries + 1];
extern int PopupSentCount;
extern QString PopupFactA[MaxSentEntries + 1];
extern int PopupFactCount;

extern QString BackgroundPictures[MaxBackgroundPictures + 1];
extern int BackgroundPictureCount;

// Empties the descriptors and every data table (a new login starts from here).
void ClearPopups();
// Clears and loads the descriptors and data of pop-ups 1..7.
void LoadPopups();
void LoadPopupDescriptor(int k);
void LoadPopupSentences(const QString &fileName);  // "zd1"
void LoadPopupSentences2(const QString &fileName); // "zd2"
void LoadPopupSent(const QString &fileName);       // "sent1"
void LoadPopupFacts(const QString &fileName);      // "wiesz"
void ClearBackgroundPictures();

} // namespace popups
