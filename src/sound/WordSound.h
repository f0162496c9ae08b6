#pragma once
// The one entry point through which every screen plays a recording, the rule that turns an
// item of the word base into the path of its recording, and the two shared players.
#include <QString>

namespace sound {

class TMciPlayer;
class TOggPlayer;

// The shared players (created on first use, owned by the application object): the
// media-control player for every format but Ogg Vorbis, and the Ogg Vorbis player.
TMciPlayer &MediaPlayer1();
TOggPlayer &OggPlayer1();
// Frees the shared players, the skin sounds' player included, while the application still
// runs: left to the application object's destructor, closing their devices would restart
// timers in a dying event loop. The next play creates them anew.
void ReleaseSharedPlayers();
// Makes sure ReleaseSharedPlayers runs when the application object goes; every shared player
// calls it when it is made.
void ReleaseSharedPlayersAtExit();

// The longest PlaySoundFile with Wait holds its caller for the Ogg recording that `ogg` has
// open: its length and the grace of every playback wait, but 3 seconds for recordings of 6
// seconds or more, which go on playing after the caller was let go.
int OggWaitLimitMs(const TOggPlayer &ogg);

// Plays a recording; nothing happens when the name is empty or the file is missing. Files
// named *.ogg (any letter case) play through the Ogg player, all others through the
// media-control player. With Wait the call returns when the recording has ended (for Ogg
// recordings of 6 seconds or more, after at most 3 seconds) while the event loop keeps
// running; user input waits until then. Errors never leave this routine.
void PlaySoundFile(const QString &FileName, bool Wait);

// The recording path of item Index (1..ItemCount); Path is left as it was when the item has
// no recording.
void WordSoundPath(int Index, QString &Path);

// Touches a recording before it is played: reads its first byte.
void PreReadFile(const QString &FileName);

} // namespace sound
