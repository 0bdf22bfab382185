/*
 * Reads the text of a score into a flat list of timed notes. ScoreReader goes through the lines
 * from the top, and a tempo or voice line holds for the lines after it, so their order matters.
 * Each voice keeps its own clock, which lets voices written one below the other sound together.
 * Faults in a line carry its number.
 */
#include "packer/sounds/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "packer/content_fault.h"
#include "packer/content_folder.h"
#include "platform/core/text.h"

namespace sweetspot {
namespace {

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"square", Wave::Square},
                                            {"saw", Wave::Saw},
                                            {"noise", Wave::Noise}};

// A setting of Instrument with the range that a score may give it. The synthesizer divides by
// attack, decay and release, so their ranges start above 0.
struct Knob {
  double Instrument::*value;
  double min;
  double max;
};

const std::map<std::string, Knob> kKnobs = {
    {"gain", {&Instrument::gain, 0, 10}},
    {"attack", {&Instrument::attack, 0.001, 5}},
    {"decay", {&Instrument::decay, 0.001, 10}},
    {"sustain", {&Instrument::sustain, 0, 1}},
    {"release", {&Instrument::release, 0.001, 5}},
    {"slide", {&Instrument::slide, -60, 60}},
    {"vibrato", {&Instrument::vibrato, 0, 12}},
    {"lowpass", {&Instrument::lowpass, 20, 20000}},
    {"highpass", {&Instrument::highpass, 20, 20000}},
};

// Leaves room for the MP3 encoder's overshoot.
constexpr double kLoudestPeak = 0.8;

class ScoreReader {
 public:
  explicit ScoreReader(const ContentFile& file) : file_(file) {}

  Score Read() && {
    for (const std::string& line : Split(file_.text, '\n')) {
      ++lineNumber_;
      // Without a comment, find gives npos and substr takes the whole line. Blank lines are
      // skipped, but they have been counted.
      words_ = std::istringstream(line.substr(0, line.find("//")));
      if (std::string command; words_ >> command) ReadCommand(command);
    }
    if (score_.notes.empty()) throw ContentFault(file_.path, "", "the score has no notes");
    return std::move(score_);
  }

 private:
  struct Voice {
    Instrument instrument;
    // Where its next line begins.
    double time = 0;
  };

  void ReadCommand(const std::string& command) {
    if (command == "tempo") {
      // 120 beats a minute make a beat of 0.5 seconds. Notes already read keep their times.
      beat_ = 60 / Number(Word(), 10, 1000);
    } else if (command == "peak") {
      score_.peak = Number(Word(), 0.01, kLoudestPeak);
    } else if (command == "loop") {
      // Measured with the tempo so far; a tempo line further down does not change it.
      score_.loopLength = Number(Word(), 1, 256) * beat_;
    } else if (command == "voice") {
      ReadVoice();
    } else if (const auto voice = voices_.find(command); voice != voices_.end()) {
      ReadNotes(voice->second);
    } else {
      Fail(fmt::format("\"{0}\" is neither a command nor a voice", command));
    }
  }

  void ReadVoice() {
    // A second line for the same voice keeps its time and the settings it does not name. Notes
    // already read hold their own copy of the instrument, so they stay as they were.
    Instrument& instrument = voices_[Word()].instrument;
    instrument.wave = Lookup(kWaves, Word());
    for (std::string name; words_ >> name;) {
      const Knob& knob = Lookup(kKnobs, name);
      instrument.*knob.value = Number(Word(), knob.min, knob.max);
    }
  }

  void ReadNotes(Voice& voice) {
    const double step = Number(Word(), 0.001, 64) * beat_;
    std::vector<std::string> steps;
    for (std::string word; words_ >> word;) {
      if (word != "|") steps.push_back(word);
    }
    int times = 1;
    // No note begins with x, so a last word such as x4 can only ask for the whole line to be
    // played that many times.
    if (!steps.empty() && steps.back().starts_with('x')) {
      times = static_cast<int>(Number(steps.back().substr(1), 1, 256));
      steps.pop_back();
    }
    while (times-- > 0) Play(voice, steps, step);
  }

  void Play(Voice& voice, const std::vector<std::string>& steps, double step) {
    std::vector<ScoreNote>& notes = score_.notes;
    // Notes from this index on are the ones that "_" lengthens. With steps of 0.25 seconds, "C4+E4
    // _ . G4" gives C4 and E4 a length of 0.5, and G4 starts at 0.75. After a rest, or at the
    // start of a line or of a repeat, "_" holds nothing and only passes time.
    std::size_t firstHeld = notes.size();
    for (const std::string& word : steps) {
      if (word != "_") firstHeld = notes.size();
      if (word != "_" && word != ".") {
        for (const std::string& name : Split(word, '+')) {
          notes.push_back({voice.instrument, voice.time, 0, Hertz(name)});
        }
      }
      for (std::size_t i = firstHeld; i < notes.size(); ++i) notes[i].length += step;
      voice.time += step;
    }
  }

  // "A4" is 440 Hz; "F#3" and "Bb5" are a half tone up and down.
  double Hertz(const std::string& name) const {
    // The index of a letter is its distance from C in half tones: F is at 5 and A at 9.
    constexpr std::string_view kHalfTones = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    const std::size_t tone = kHalfTones.find(name[0]);
    const std::optional<int> octave =
        name.empty() ? std::nullopt : ParseInt(name.substr(1 + altered));
    if (tone == std::string_view::npos || !octave || *octave < 0 || *octave > 9) {
      Fail(fmt::format("\"{0}\" is not a note", name));
    }
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // F#3 is one octave and 5 + 1 - 9 = -3 half tones from A4, so 440 * 2^-1.25, about 185 Hz. The
    // cast keeps the subtraction signed.
    return 440 * std::exp2(*octave - 4 + (static_cast<int>(tone) + alteration - 9) / 12.0);
  }

  std::string Word() {
    std::string word;
    if (!(words_ >> word)) Fail("the line ends too early");
    return word;
  }

  double Number(const std::string& word, double min, double max) const {
    const std::optional<double> number = ParseDouble(word);
    if (!number || *number < min || *number > max) {
      Fail(fmt::format("\"{0}\" is not a number from {1} to {2}", word, min, max));
    }
    return *number;
  }

  template <class T>
  const T& Lookup(const std::map<std::string, T>& table, const std::string& name) const {
    // Without this test, at would throw an error that names neither file nor line.
    if (!table.contains(name)) Fail(fmt::format("\"{0}\" is unknown", name));
    return table.at(name);
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw ContentFault(file_.path, std::to_string(lineNumber_), problem);
  }

  const ContentFile& file_;
  int lineNumber_ = 0;
  std::istringstream words_;
  // Seconds in a beat, which is 60 beats a minute until a tempo line.
  double beat_ = 1;
  std::map<std::string, Voice> voices_;
  Score score_;
};

}  // namespace

Score Score::Parse(const ContentFile& file) { return ScoreReader(file).Read(); }

}  // namespace sweetspot
