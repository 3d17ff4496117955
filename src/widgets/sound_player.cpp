// Playing the four sound effects; a new one cuts off the one still playing.
#include "widgets/sound_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "widgets/display_services.h"
#include "state/sound_codes.h"

namespace hk {

// Plays a sound by its code, building each effect at its first use and keeping it for later plays.
// Play stops the other effects first, so one sound is heard at a time.
SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

const char* SoundPlayer::FileOf(int code) {
  switch (code) {
    case kSoundCoins: return "Sound/Gold.wav";
    case kSoundRise: return "Sound/Up.wav";
    case kSoundBlast: return "Sound/Bakuhatu.wav";
    case kSoundFanfare: return "Sound/Fire.wav";
    default: return nullptr;
  }
}

void SoundPlayer::Play(int code) {
  const char* file = FileOf(code);
  if (!file) return;
  QString path = ProgramFile(file);
  if (!QFileInfo::exists(path)) return;
  // Codes start at 1, slots at 0; FileOf has already refused other codes.
  QSoundEffect*& fx = effects_[code - 1];
  if (!fx) {
    fx = new QSoundEffect(this);
    fx->setSource(QUrl::fromLocalFile(path));
  }
  for (QSoundEffect* other : effects_)
    if (other && other != fx) other->stop();
  // A sound that is still playing starts again from its beginning.
  fx->stop();
  fx->play();
}

}  // namespace hk
