/*
 * Synthesises three sounds and writes them as WAV files. Each public sound function makes a Mix of
 * fixed length, lets brass, drum, knock or bell add their samples at a start time in seconds, and
 * ends with finish, which scales the sum to 16 bits. Loudness values therefore count only relative
 * to each other within one sound. The random generators have fixed seeds, so repeated runs of one
 * build give the same noise.
 */
#include "tools/sounds.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <random>

namespace art {
namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

// Mixes into a buffer of doubles, then scales it to 16 bits with headroom.
struct Mix {
    // Sums may go beyond 1.0 here; nothing is clipped before finish.
    std::vector<double> buffer;
    explicit Mix(double seconds) : buffer(static_cast<size_t>(seconds * Rate), 0.0) {}

    // Samples past the end are dropped, so a tail that outlasts the mix is simply cut off.
    void add(size_t i, double v)
    {
        if (i < buffer.size())
            buffer[i] += v;
    }

    Wave finish(double peak = 0.85) const
    {
        // The tiny floor keeps a silent buffer from dividing by zero. The loudest sample lands on
        // peak * 32767, about 27852 for 0.85, so peak must not exceed 1.0 or the 16-bit cast
        // overflows.
        double most = 1e-9;
        for (double v : buffer)
            most = std::max(most, std::abs(v));
        Wave wave;
        wave.rate = Rate;
        wave.samples.reserve(buffer.size());
        for (double v : buffer)
            wave.samples.push_back(static_cast<int16_t>(std::lround(v / most * peak * 32767.0)));
        return wave;
    }
};

// A brass note: harmonics that brighten as the note swells, a little vibrato.
void brass(Mix& mix, double start, double length, double frequency, double loudness)
{
    const size_t first = static_cast<size_t>(start * Rate);
    const size_t count = static_cast<size_t>(length * Rate);
    // The phase is summed step by step because vibrato keeps changing the frequency; computing it
    // from t alone would bend the pitch more and more as the note goes on.
    double phase = 0.0;
    for (size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / Rate;
        // The note rises over 35 ms and falls over its last 60 ms, so it starts and stops without
        // a click.
        const double attack = std::min(1.0, t / 0.035);
        const double release = std::min(1.0, (length - t) / 0.06);
        const double swell = attack * std::max(0.0, release) * (0.85 + 0.15 * std::exp(-t * 6.0));
        // The pitch sways by 0.4 percent, 5.5 times a second, and reaches that depth only after
        // 0.3 seconds, so short notes stay nearly steady.
        const double vibrato = 1.0 + 0.004 * std::sin(2 * Pi * 5.5 * t) * std::min(1.0, t / 0.3);
        phase += 2 * Pi * frequency * vibrato / Rate;
        double v = 0.0;
        for (int h = 1; h <= 9; ++h) {
            // A higher harmonic gets a larger exponent, so it comes in later as swell grows. At
            // swell 0.5 the factor is about 0.55 for h = 1 but 0.08 for h = 9, before the division
            // by h. Nine harmonics stay below half the sample rate for notes up to 1225 Hz.
            const double weight = std::pow(swell, 0.5 + 0.35 * h) / h;
            v += weight * std::sin(h * phase);
        }
        mix.add(first + n, loudness * v * swell);
    }
}

// A drum hit: filtered noise with a fast decay and a low thump.
void drum(Mix& mix, double start, double loudness, std::mt19937& random)
{
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const size_t first = static_cast<size_t>(start * Rate);
    double low = 0.0;
    for (size_t n = 0; n < static_cast<size_t>(0.18 * Rate); ++n) {
        const double t = static_cast<double>(n) / Rate;
        // A one-pole low-pass filter: each step moves 35 percent of the way to the new noise
        // value, which takes off the hiss.
        low += 0.35 * (noise(random) - low);
        const double thump = std::sin(2 * Pi * 110 * t) * std::exp(-t * 30);
        mix.add(first + n, loudness * (low * std::exp(-t * 22) + 0.6 * thump));
    }
}

// A click of a die on wood: a short resonant knock.
void knock(Mix& mix, double start, double loudness, double pitch, std::mt19937& random)
{
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const size_t first = static_cast<size_t>(start * Rate);
    // At 50 ms the decay is down to exp(-6), about 0.0025, so the cut is not heard.
    for (size_t n = 0; n < static_cast<size_t>(0.05 * Rate); ++n) {
        const double t = static_cast<double>(n) / Rate;
        const double body = std::sin(2 * Pi * pitch * t) + 0.5 * std::sin(2 * Pi * pitch * 2.7 * t);
        mix.add(first + n, loudness * std::exp(-t * 120) * (0.6 * body + 0.5 * noise(random)));
    }
}

// A struck tone built from partials given as frequency ratio and weight. Higher partials fade
// faster: the decay rate is 6 for ratio 1.0 and 17 for ratio 5.4, so the tone starts bright and
// ends nearly pure.
void bell(Mix& mix, double start, double frequency, double length, double loudness)
{
    const size_t first = static_cast<size_t>(start * Rate);
    const double partials[][2] = {{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.25}, {5.4, 0.1}};
    for (size_t n = 0; n < static_cast<size_t>(length * Rate); ++n) {
        const double t = static_cast<double>(n) / Rate;
        double v = 0.0;
        for (const auto& partial : partials)
            v += partial[1] * std::sin(2 * Pi * frequency * partial[0] * t) * std::exp(-t * (3.5 + 2.5 * partial[0]));
        mix.add(first + n, loudness * v * std::min(1.0, t / 0.004));
    }
}

} // namespace

Wave introFanfare()
{
    // The chord ends at 3.05 + 1.45 = 4.5 seconds, which leaves a tenth of a second of silence.
    Mix mix(4.6);
    std::mt19937 random(1848);
    // A bugle call in C: G G C - E G - E G, then a held chord.
    struct Note { double start, length, frequency; };
    const Note call[] = {
        {0.00, 0.16, 392.00}, {0.20, 0.16, 392.00}, {0.40, 0.42, 523.25},
        {0.90, 0.22, 659.25}, {1.15, 0.55, 783.99}, {1.80, 0.20, 659.25},
        {2.05, 0.22, 783.99}, {2.30, 0.22, 659.25}, {2.55, 0.40, 523.25},
    };
    for (const Note& note : call)
        brass(mix, note.start, note.length, note.frequency, 1.0);
    for (double f : {523.25, 659.25, 783.99, 261.63})
        brass(mix, 3.05, 1.45, f, f < 300 ? 0.7 : 0.55);
    for (double t = 0.0; t < 2.95; t += 0.4)
        drum(mix, t, 0.35, random);
    // A quick roll fills the gap between the last note's end and the chord.
    for (double t = 2.95; t < 3.05; t += 0.025)
        drum(mix, t, 0.25, random);
    drum(mix, 3.05, 0.7, random);
    return mix.finish();
}

Wave diceRattle()
{
    Mix mix(1.35);
    std::mt19937 random(6);
    std::uniform_real_distribution<double> jitter(0.0, 1.0);
    // Shaken in the hand: many soft knocks.
    for (double t = 0.0; t < 0.62; t += 0.018 + 0.03 * jitter(random))
        knock(mix, t, 0.25 + 0.2 * jitter(random), 1800 + 1400 * jitter(random), random);
    // Thrown: two dice bounce with shrinking gaps and loudness.
    double gap = 0.16;
    double loud = 1.0;
    // The gap shrinks before it is added, so the second bounce comes at 0.72 + 0.1152 = 0.835.
    // After seven bounces, the last near 1.07, the gap falls below 0.02 and ends the loop.
    for (double t = 0.72; t < 1.28 && gap > 0.02; t += gap) {
        knock(mix, t, loud, 900 + 500 * jitter(random), random);
        knock(mix, t + 0.011 + 0.02 * jitter(random), loud * 0.7, 1100 + 500 * jitter(random), random);
        gap *= 0.72;
        loud *= 0.8;
    }
    return mix.finish(0.8);
}

Wave messageChime()
{
    Mix mix(0.95);
    bell(mix, 0.0, 1318.51, 0.9, 0.8);
    // Starts while the first tone still rings and ends exactly with the mix, 0.16 + 0.79 = 0.95.
    bell(mix, 0.16, 1046.50, 0.79, 1.0);
    return mix.finish(0.7);
}

bool writeWav(const Wave& wave, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const quint32 dataBytes = static_cast<quint32>(wave.samples.size() * 2);
    QByteArray header;
    // WAV numbers are little-endian; writing them byte by byte gives the same file on any machine.
    auto u32 = [&header](quint32 v) {
        for (int i = 0; i < 4; ++i)
            header.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&header](quint16 v) {
        header.append(static_cast<char>(v & 0xff));
        header.append(static_cast<char>(v >> 8));
    };
    header.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    u32(36 + dataBytes);
    header.append("WAVEfmt ");
    u32(16);
    u16(1);                                     // PCM
    u16(1);                                     // one channel
    u32(static_cast<quint32>(wave.rate));
    u32(static_cast<quint32>(wave.rate * 2));   // bytes per second
    u16(2);                                     // bytes per frame
    u16(16);                                    // bits per sample
    header.append("data");
    u32(dataBytes);
    QByteArray data;
    data.reserve(static_cast<int>(dataBytes));
    for (int16_t s : wave.samples) {
        // Made unsigned first so that the shift yields the plain high byte: -2 becomes 0xfffe and
        // is written as fe ff.
        const auto v = static_cast<quint16>(s);
        data.append(static_cast<char>(v & 0xff));
        data.append(static_cast<char>(v >> 8));
    }
    return file.write(header) == header.size() && file.write(data) == data.size();
}

} // namespace art
