// The four sound effects, played asynchronously; a new sound replaces one still playing.
#pragma once

#include <QObject>
#include <array>

class QSoundEffect;

namespace hk {

class SoundPlayer : public QObject {
 public:
  explicit SoundPlayer(QObject* parent = nullptr);
  // Codes 1..4 (Gold, Up, Bakuhatu, Fire); any other code plays nothing. Missing files stay silent.
  void Play(int code);
  static const char* FileOf(int code);

 private:
  std::array<QSoundEffect*, 4> effects_{};
};

}  // namespace hk
