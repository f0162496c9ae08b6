// The six sounds of the pack, synthesised: soft bell-like tones with quick attacks and gentle
// decays, so they sound friendly and never harsh.
//   tones  notes=<Hz>,<Hz>,...  step=<seconds between notes>  len=<seconds each>  gain=<0..1>
//   click  len=<seconds>  pitch=<Hz>
#include "Recipes.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

void addBell(std::vector<float> &out, double start, double freq, double len, double gain)
{
    // Start time and length become sample counts at SoundRate, and the buffer grows with silence
    // when the note runs past its end.
    const int from = int(start * SoundRate);
    const int n = int(len * SoundRate);
    if (int(out.size()) < from + n)
        out.resize(from + n, 0.0f);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / SoundRate;
        // A 6 ms linear attack avoids a click at the start of the note.
        const double attack = std::min(1.0, t / 0.006);
        // The exponential falls to e^-5.5, about 0.4%, by the end of len, so each note dies out
        // before its buffer ends.
        const double env = attack * std::exp(-t * 5.5 / len);
        // The fundamental is joined by the second and third harmonics, which decay faster, so the
        // tone starts bright and mellows.
        const double s = std::sin(2 * Pi * freq * t) + 0.35 * std::sin(2 * Pi * freq * 2 * t) * std::exp(-t * 8)
                         + 0.12 * std::sin(2 * Pi * freq * 3 * t) * std::exp(-t * 12);
        // The sum is added, so overlapping notes mix. Dividing by 1.47, the sum 1 + 0.35 + 0.12 of
        // the partial amplitudes, keeps one note's peak within gain.
        out[from + i] += float(gain * env * s / 1.47);
    }
}

std::vector<float> finish(std::vector<float> v)
{
    float peak = 0;
    for (float s : v)
        peak = std::max(peak, std::fabs(s));
    // The sound is scaled only when the peak exceeds 0.9, and then down to exactly 0.9; quieter
    // sounds keep their level.
    if (peak > 0.9f)
        for (float &s : v)
            s *= 0.9f / peak;
    // A short fade at the end so the last sample is silent.
    const int fade = std::min<int>(int(v.size()), SoundRate / 100);
    // The fade covers the last 10 ms, or the whole sound if it is shorter; i = 0 multiplies the
    // very last sample by zero.
    for (int i = 0; i < fade; ++i)
        v[v.size() - 1 - i] *= float(i) / fade;
    return v;
}

std::vector<float> tones(const SkinManifestEntry &e)
{
    const QStringList notes = Arg(e, "notes", QStringLiteral("880")).split(QLatin1Char(','));
    const double step = Arg(e, "step", QStringLiteral("0.1")).toDouble();
    const double len = Arg(e, "len", QStringLiteral("0.4")).toDouble();
    const double gain = Arg(e, "gain", QStringLiteral("0.6")).toDouble();
    std::vector<float> out;
    // Note i starts at i * step. For example, notes=523,659,784 with step=0.1 start at 0, 0.1 and
    // 0.2 s, and with len 0.4 they overlap.
    for (int i = 0; i < notes.size(); ++i)
        addBell(out, i * step, notes[i].toDouble(), len, gain);
    return finish(std::move(out));
}

std::vector<float> click(const SkinManifestEntry &e)
{
    const double len = Arg(e, "len", QStringLiteral("0.06")).toDouble();
    const double pitch = Arg(e, "pitch", QStringLiteral("1400")).toDouble();
    const int n = int(len * SoundRate);
    std::vector<float> out(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / SoundRate;
        // The pitch glides linearly down to half its value at the end of the click.
        const double f = pitch * (1.0 - 0.5 * t / len);
        // The phase is accumulated because the frequency changes every sample; sin(2πft) with a
        // moving f would jump.
        phase += 2 * Pi * f / SoundRate;
        // The envelope exp(-60t) falls to about 3% after 60 ms, so the click is mostly its first
        // few milliseconds.
        out[i] = float(0.5 * std::exp(-t * 60) * std::sin(phase));
    }
    return finish(std::move(out));
}

const SkinRecipe r1("tones", SoundRecipe(tones));
const SkinRecipe r2("click", SoundRecipe(click));

} // namespace
