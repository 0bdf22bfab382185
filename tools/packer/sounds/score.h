#pragma once

#include <vector>

namespace sweetspot {

struct ContentFile;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// How a voice sounds. Times are seconds; docs/content/sounds.md explains each value.
struct Instrument {
  Wave wave = Wave::Sine;
  double gain = 1;
  double attack = 0.003;
  double decay = 0.2;
  double sustain = 0;
  double release = 0.03;
  double slide = 0;
  double vibrato = 0;
  double lowpass = 0;
  double highpass = 0;
};

struct ScoreNote {
  Instrument instrument;
  double start = 0;
  double length = 0;
  double hertz = 0;
};

struct Score {
  // Throws a ContentFault.
  static Score Parse(const ContentFile& file);

  std::vector<ScoreNote> notes;
  // The loudest sample.
  double peak = 0.5;
  // In seconds; 0 for a sound that plays once.
  double loopLength = 0;
};

}  // namespace sweetspot
