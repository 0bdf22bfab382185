/*
 * Renders a score to samples and encodes samples as MP3. Synthesize sizes one buffer, lets Mix add
 * the notes to it one by one, and scales the sum to the peak of the score. In Mix a note runs
 * through an oscillator, the filters and an envelope of its own, so no state but the random
 * numbers passes from note to note.
 */
#include "packer/sounds/synthesizer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "platform/core/random.h"

namespace sweetspot {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 6;

std::size_t SampleAt(double seconds) { return std::llround(seconds * kSoundSampleRate); }

// Rounds off the jump of a wave at phase 0, which would otherwise alias.
double EdgeCorrection(double phase, double step) {
  // At phase 0 this gives -1 and just below phase 1 it nears 1, so both sides of the saw's jump
  // meet at 0. Further than one step from the jump it is 0.
  if (phase < step) return -std::pow(1 - phase / step, 2);
  return phase > 1 - step ? std::pow(1 - (1 - phase) / step, 2) : 0;
}

class Oscillator {
 public:
  Oscillator(Wave wave, Random& random) : wave_(wave), random_(random) {}

  double Next(double hertz) {
    // The limit keeps the pitch below half the sample rate when a slide goes high, and keeps the
    // two ranges in EdgeCorrection apart.
    const double step = std::min(hertz / kSoundSampleRate, 0.45);
    phase_ = std::fmod(phase_ + step, 1);
    switch (wave_) {
      case Wave::Sine:
        return std::sin(kTau * phase_);
      case Wave::Triangle:
        return 1 - 4 * std::abs(phase_ - 0.5);
      case Wave::Square:
        // The difference of two saws half a period apart: 1 in the first half and -1 in the
        // second, with both jumps rounded off.
        return Saw(std::fmod(phase_ + 0.5, 1), step) - Saw(phase_, step);
      case Wave::Saw:
        return Saw(phase_, step);
      case Wave::Noise:
        break;
    }
    // The pitch of noise is the frequency above which it falls off.
    noise_ += (1 - std::exp(-kTau * step)) * (random_.Float(-1, 1) - noise_);
    // A lower pitch smooths the noise more and makes it quieter; dividing by the root evens this
    // out.
    return noise_ / std::sqrt(kTau * step) * 1.5;
  }

 private:
  static double Saw(double phase, double step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
  }

  Wave wave_;
  Random& random_;
  double phase_ = 0;
  double noise_ = 0;
};

// Two poles. At 0 Hz it passes nothing.
class LowPass {
 public:
  explicit LowPass(double hertz) : share_(1 - std::exp(-kTau * hertz / kSoundSampleRate)) {}

  double operator()(double sample) {
    first_ += share_ * (sample - first_);
    return second_ += share_ * (first_ - second_);
  }

 private:
  double share_;
  double first_ = 0;
  double second_ = 0;
};

// Rises in a straight line during the attack, then falls exponentially towards sustain. The
// release fades whatever level there is, beginning at the note's length. With a decay of 0.2 and a
// sustain of 0, the level is about 0.37 at 0.2 seconds after the attack.
double Envelope(const ScoreNote& note, double time) {
  const Instrument& voice = note.instrument;
  const double decayed = std::exp(-std::max(time - voice.attack, 0.0) / voice.decay);
  return std::min(time / voice.attack, 1.0) * std::lerp(voice.sustain, 1.0, decayed) *
         std::clamp(1 - (time - note.length) / voice.release, 0.0, 1.0);
}

void Mix(const ScoreNote& note, Random& random, std::vector<float>& samples) {
  const Instrument& voice = note.instrument;
  Oscillator oscillator(voice.wave, random);
  LowPass lowpass(voice.lowpass);
  LowPass rumble(voice.highpass);
  const std::size_t start = SampleAt(note.start);
  for (std::size_t i = 0, count = SampleAt(note.length + voice.release); i < count; ++i) {
    const double time = static_cast<double>(i) / kSoundSampleRate;
    // The slide reaches its full size at the end of the note and stays there through the release.
    // A slide of 12 ends at twice the pitch.
    const double halfTones = voice.slide * std::min(time / note.length, 1.0) +
                             voice.vibrato * std::sin(kTau * kVibratoHertz * time);
    double sample = oscillator.Next(note.hertz * std::exp2(halfTones / 12));
    // A lowpass of 0 means none, so it has to be skipped, as the filter would silence the note. A
    // highpass of 0 needs no test: rumble then gives 0 and nothing is subtracted.
    if (voice.lowpass > 0) sample = lowpass(sample);
    sample -= rumble(sample);
    samples[(start + i) % samples.size()] += sample * voice.gain * Envelope(note, time);
  }
}

}  // namespace

std::vector<float> Synthesize(const Score& score) {
  double end = 0;
  for (const ScoreNote& note : score.notes) {
    end = std::max(end, note.start + note.length + note.instrument.release);
  }
  // Mix rounds a note's start and its duration separately, which can reach one sample further than
  // the rounded end. Without the extra sample, that one would wrap round to the start.
  std::vector<float> samples(score.loopLength > 0 ? SampleAt(score.loopLength) : SampleAt(end) + 1);
  Random random;
  for (const ScoreNote& note : score.notes) Mix(note, random, samples);

  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The small floor avoids a division by 0 when the samples are silent, as with a gain of 0.
  const double loudest = std::max({-lowest, highest, 1e-6f});
  for (float& sample : samples) sample *= score.peak / loudest;
  return samples;
}

Bytes EncodeMp3(const std::vector<float>& samples) {
  // Closes the encoder on each way out, the throws included.
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), &lame_close);
  const lame_t lame = owner.get();
  lame_set_in_samplerate(lame, kSoundSampleRate);
  lame_set_out_samplerate(lame, kSoundSampleRate);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 96);
  if (lame_init_params(lame) < 0) throw std::runtime_error("The MP3 encoder does not start");

  // The worst case that the encoder's manual gives, for the samples and for the flush.
  Bytes mp3(samples.size() * 5 / 4 + 2 * 7200);
  const int room = static_cast<int>(mp3.size());
  const int body = lame_encode_buffer_ieee_float(
      lame, samples.data(), samples.data(), static_cast<int>(samples.size()), mp3.data(), room);
  // After a failure the flush is skipped, since body is then no valid offset, and the one test
  // below covers both calls.
  const int tail = body < 0 ? -1 : lame_encode_flush(lame, mp3.data() + body, room - body);
  if (tail < 0) throw std::runtime_error("The MP3 encoder has failed");
  // The tag is written after the flush, when the encoder knows the full length and the padding.
  mp3.resize(body + tail);
  // The first frame has been kept free for this.
  lame_get_lametag_frame(lame, mp3.data(), mp3.size());
  return mp3;
}

}  // namespace sweetspot
