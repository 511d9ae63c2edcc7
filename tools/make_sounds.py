#!/usr/bin/env python3
"""Synthesizes every Whiskerwall sound effect and the background music.

    python3 tools/make_sounds.py [output-dir]      (default: assets/sounds next to tools/)

Standard library only, so it runs on a plain Debian machine. Every random draw comes
from a generator seeded per sound, so a run writes the same bytes every time.

Effects are 22050 Hz mono 16-bit WAV, short and soft: the board plays several of them
in one frame, so each one leaves headroom. The music is one loop rendered into a ring
buffer: a note that rings past the last bar wraps around onto the first, which makes
the loop point seamless.
"""

import math
import os
import random
import struct
import sys
import wave

SR = 22050
TAU = 2.0 * math.pi


# --- building blocks -------------------------------------------------------------------

def n_of(sec):
    return max(1, int(round(sec * SR)))


def as_fn(v):
    return v if callable(v) else (lambda t, c=v: c)


def osc(dur, freq, shape="sine", phase=0.0):
    """One oscillator; freq may be a function of time (seconds) for sweeps and wobbles."""
    f = as_fn(freq)
    n = n_of(dur)
    out = [0.0] * n
    ph = phase
    for i in range(n):
        fr = f(i / SR)
        if shape == "sine":
            out[i] = math.sin(TAU * ph)
        elif shape == "tri":
            x = ph - math.floor(ph)
            out[i] = 4.0 * abs(x - 0.5) - 1.0
        else:
            # Band-limited saw or square: only the harmonics below Nyquist, so sweeps
            # stay free of aliasing whistles.
            k_max = max(1, min(12, int((SR * 0.45) / max(fr, 1.0))))
            s = 0.0
            step = 2 if shape == "square" else 1
            for k in range(1, k_max + 1, step):
                s += math.sin(TAU * k * ph) / k
            out[i] = s * (0.55 if shape == "saw" else 0.8)
        ph += fr / SR
    return out


def noise(dur, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n_of(dur))]


def env_exp(n, attack, tau):
    """Fast linear attack, exponential decay: plucks, bells, hits."""
    a = max(1, n_of(attack))
    # The tail is closed over the last few milliseconds: a decay cut off above zero clicks.
    r = max(1, min(n // 4, n_of(0.004)))
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        rise = min(1.0, i / a)
        out[i] = rise * min(1.0, (n - 1 - i) / r) * math.exp(-max(0.0, t - attack) / tau)
    return out


def env_adsr(n, a, d, s, r):
    """Attack, decay to a sustain level, release over the last r seconds."""
    na, nd, nr = n_of(a), n_of(d), n_of(r)
    out = [0.0] * n
    for i in range(n):
        if i < na:
            v = i / na
        elif i < na + nd:
            v = 1.0 - (1.0 - s) * (i - na) / nd
        else:
            v = s
        left = n - i
        if left < nr:
            v *= left / nr
        out[i] = v
    return out


def env_swell(n, peak_at=0.5):
    """Smooth rise and fall, for whooshes."""
    out = [0.0] * n
    p = max(1, int(n * peak_at))
    for i in range(n):
        if i < p:
            x = i / p
        else:
            x = 1.0 - (i - p) / max(1, n - p)
        out[i] = math.sin(0.5 * math.pi * x) ** 2
    return out


def close_tail(x, sec=0.006):
    """Ramp the last few milliseconds to zero so a ringing note never ends on a step."""
    r = min(len(x), n_of(sec))
    for i in range(r):
        x[len(x) - 1 - i] *= i / r
    return x


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(a, g):
    return [x * g for x in a]


def mix_into(buf, src, start_sec=0.0, g=1.0, wrap=False):
    s = int(round(start_sec * SR))
    n = len(buf)
    if wrap:
        for i, v in enumerate(src):
            buf[(s + i) % n] += v * g
    else:
        if len(buf) < s + len(src):
            buf.extend([0.0] * (s + len(src) - len(buf)))
        for i, v in enumerate(src):
            buf[s + i] += v * g
    return buf


def svf(x, cutoff, q=0.7, mode="band"):
    """State-variable filter (trapezoidal form, stable at every cutoff); cutoff may sweep."""
    fc = as_fn(cutoff)
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = [0.0] * len(x)
    for i, v0 in enumerate(x):
        c = min(max(fc(i / SR), 20.0), SR * 0.45)
        g = math.tan(math.pi * c / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out[i] = v2
        elif mode == "high":
            out[i] = v0 - k * v1 - v2
        else:
            out[i] = v1
    return out


def lowpass(x, cutoff):
    return svf(x, cutoff, 0.707, "low")


def highpass(x, cutoff):
    return svf(x, cutoff, 0.707, "high")


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """'C5', 'F#4', 'Bb3' -> frequency."""
    m = NOTE[name[0]]
    rest = name[1:]
    if rest and rest[0] == "#":
        m, rest = m + 1, rest[1:]
    elif rest and rest[0] == "b":
        m, rest = m - 1, rest[1:]
    return midi_hz(12 * (int(rest) + 1) + m)


# --- voices ----------------------------------------------------------------------------

def bell(freq, dur, tau=0.35, bright=1.0):
    """Soft bell: a few inharmonic partials, the high ones dying first."""
    n = n_of(dur)
    out = [0.0] * n
    partials = ((1.0, 1.0, 1.0), (2.0, 0.35 * bright, 0.6), (3.01, 0.18 * bright, 0.4),
                (4.23, 0.08 * bright, 0.25))
    for ratio, amp, tscale in partials:
        f = freq * ratio
        if f > SR * 0.45:
            continue
        t_ = tau * tscale
        a = n_of(0.004)
        for i in range(n):
            t = i / SR
            out[i] += amp * min(1.0, i / a) * math.exp(-t / t_) * math.sin(TAU * f * t)
    return close_tail(out)


def chime(freq, dur, tau=0.3):
    """Glassy chime: the partials of a struck bar, clearly inharmonic."""
    n = n_of(dur)
    out = [0.0] * n
    for ratio, amp, tscale in ((1.0, 1.0, 1.0), (2.756, 0.45, 0.5), (5.404, 0.2, 0.25)):
        f = freq * ratio
        if f > SR * 0.45:
            continue
        for i in range(n):
            t = i / SR
            out[i] += amp * min(1.0, i / 40.0) * math.exp(-t / (tau * tscale)) * math.sin(TAU * f * t)
    return close_tail(out)


def sparkle(rng, dur, count, lo=2500.0, hi=5200.0, level=0.25, spread=None):
    """Scattered tiny high pings, fewer and quieter towards the end."""
    out = [0.0] * n_of(dur)
    spread = spread if spread is not None else dur * 0.8
    for _ in range(count):
        t0 = spread * rng.random() ** 1.4
        f = rng.uniform(lo, hi)
        ping = mul(osc(0.09, f), env_exp(n_of(0.09), 0.002, rng.uniform(0.015, 0.035)))
        fall = 1.0 - 0.6 * (t0 / max(dur, 1e-6))
        mix_into(out, ping, t0, level * fall * rng.uniform(0.5, 1.0))
    return out[:n_of(dur)]


def pluck(freq, dur, tau=0.3):
    """Marimba-like pluck: round fundamental with a short bright fourth-partial knock."""
    n = n_of(dur)
    out = [0.0] * n
    a = n_of(0.003)
    rel = n_of(0.03)
    for i in range(n):
        t = i / SR
        e = min(1.0, i / a) * min(1.0, (n - i) / rel)
        v = math.sin(TAU * freq * t) * math.exp(-t / tau)
        v += 0.22 * math.sin(TAU * 2 * freq * t) * math.exp(-t / (tau * 0.45))
        if 4 * freq < SR * 0.45:
            v += 0.12 * math.sin(TAU * 4 * freq * t) * math.exp(-t / 0.025)
        out[i] = e * v
    return out


def flute(freq, dur, vib_depth=0.006):
    """Breathy soft tone with a vibrato that comes in late, for the sad jingle."""
    n = n_of(dur)
    env = env_adsr(n, 0.05, 0.1, 0.8, min(0.25, dur * 0.5))
    ph = 0.0
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        depth = vib_depth * min(1.0, t / 0.25)
        f = freq * (1.0 + depth * math.sin(TAU * 5.0 * t))
        out[i] = env[i] * (math.sin(TAU * ph) + 0.25 * math.sin(2 * TAU * ph) + 0.08 * math.sin(3 * TAU * ph))
        ph += f / SR
    return out


def brass(freq, dur, rng=None):
    """Soft fanfare horn: a saw whose filter opens with the attack."""
    n = n_of(dur)
    raw = osc(dur, lambda t: freq * (1.0 + 0.003 * math.sin(TAU * 5.5 * t)), "saw")
    filt = lowpass(raw, lambda t: freq * (1.5 + 3.5 * min(1.0, t / 0.06)) * math.exp(-t / 1.5) + 300)
    return mul(filt, env_adsr(n, 0.025, 0.12, 0.7, min(0.2, dur * 0.4)))


# --- finishing -------------------------------------------------------------------------

def finish(x, peak=0.5, fade_in=0.002, fade_out=0.02):
    """Remove DC, round off both ends against clicks, and scale to the wanted peak."""
    x = highpass(x, 25.0)
    top = max(1e-9, max(abs(v) for v in x))
    x = [v * (peak / top) for v in x]
    n = len(x)
    fi, fo = n_of(fade_in), n_of(fade_out)
    for i in range(min(fi, n)):
        x[i] *= i / fi
    for i in range(min(fo, n)):
        x[n - 1 - i] *= i / fo
    return x


def write_wav(path, x):
    frames = bytearray()
    for v in x:
        s = int(round(max(-1.0, min(1.0, v)) * 32767.0))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))


# --- the effects -----------------------------------------------------------------------

def sfx_button(rng):
    n = n_of(0.09)
    body = mul(osc(0.09, lambda t: 1250.0 * math.exp(-t / 0.05) + 700.0), env_exp(n, 0.001, 0.018))
    top = mul(osc(0.09, 2600.0), env_exp(n, 0.001, 0.007))
    return finish(mix_into(body, top, 0.0, 0.25), 0.42, fade_out=0.01)


def sfx_attack(rng):
    d = 0.16
    n = n_of(d)
    swish = mul(lowpass(svf(noise(d, rng), lambda t: 1900.0 - 6000.0 * t, 2.5), 3500.0), env_exp(n, 0.006, 0.04))
    chirp = mul(osc(d, lambda t: 950.0 * math.exp(-t / 0.08) + 380.0, "tri"), env_exp(n, 0.002, 0.03))
    return finish(mix_into(swish, chirp, 0.0, 0.35), 0.38)


def crackles(rng, dur, count, level=1.0, density_fall=1.6):
    out = [0.0] * n_of(dur)
    for _ in range(count):
        t0 = dur * 0.9 * rng.random() ** density_fall
        ln = rng.uniform(0.002, 0.006)
        pop = mul(highpass(noise(ln, rng), rng.uniform(1500, 3500)), env_exp(n_of(ln), 0.0003, ln * 0.3))
        mix_into(out, pop, t0, level * rng.uniform(0.3, 1.0) * (1.0 - 0.5 * t0 / dur))
    return out[:n_of(dur)]


def sfx_fire(rng):
    d = 0.45
    n = n_of(d)
    body = mul(lowpass(noise(d, rng), lambda t: 1700.0 * math.exp(-t / 0.15) + 350.0), env_exp(n, 0.01, 0.12))
    out = gain(body, 1.2)
    mix_into(out, crackles(rng, d, 22), 0.0, 0.35)
    return finish(out, 0.5)


def sfx_fire2(rng):
    d = 0.8
    n = n_of(d)
    body = mul(lowpass(noise(d, rng), lambda t: 2200.0 * math.exp(-t / 0.25) + 300.0), env_exp(n, 0.02, 0.25))
    thump = mul(osc(d, lambda t: 55.0 + 110.0 * math.exp(-t / 0.06)), env_exp(n, 0.003, 0.14))
    roar = mul(lowpass(osc(d, lambda t: 90.0 + 20.0 * math.sin(TAU * 9 * t), "saw"), 500.0), env_exp(n, 0.03, 0.2))
    out = gain(body, 1.1)
    mix_into(out, [math.tanh(1.8 * v) for v in thump], 0.0, 0.7)
    mix_into(out, roar, 0.0, 0.35)
    mix_into(out, crackles(rng, d, 48, density_fall=1.2), 0.0, 0.4)
    return finish(out, 0.62)


def bubbles(rng, dur, count, lo=280.0, hi=750.0, spread=0.7):
    out = [0.0] * n_of(dur)
    for _ in range(count):
        t0 = dur * spread * rng.random()
        f0 = rng.uniform(lo, hi)
        tau = rng.uniform(0.018, 0.04)
        bl = tau * 5
        b = mul(osc(bl, lambda t, f0=f0, bl=bl: f0 * (1.0 + 0.9 * t / bl)), env_exp(n_of(bl), 0.003, tau))
        mix_into(out, b, t0, rng.uniform(0.5, 1.0))
    return out[:n_of(dur)]


def sfx_poison(rng):
    d = 0.5
    out = bubbles(rng, d, 7)
    blorp = mul(osc(0.2, lambda t: 180.0 + 260.0 * t), env_exp(n_of(0.2), 0.01, 0.05))
    mix_into(out, blorp, 0.0, 0.5)
    return finish(out, 0.48)


def sfx_poison2(rng):
    d = 0.9
    n = n_of(d)
    out = bubbles(rng, d, 16, 220.0, 900.0, 0.75)
    goo = mul(osc(d, lambda t: 150.0 * (1.0 + 0.06 * math.sin(TAU * 6 * t))), env_adsr(n, 0.04, 0.2, 0.5, 0.4))
    goo2 = mul(osc(d, lambda t: 180.0 * (1.0 + 0.06 * math.sin(TAU * 6 * t + 1.0))), env_adsr(n, 0.06, 0.2, 0.4, 0.4))
    mix_into(out, [math.tanh(1.5 * v) for v in goo], 0.0, 0.35)
    mix_into(out, goo2, 0.0, 0.22)
    return finish(out, 0.58)


def sfx_ice(rng):
    d = 0.6
    out = chime(hz("G6"), d, 0.28)
    mix_into(out, chime(hz("D7"), d - 0.04, 0.2), 0.04, 0.45)
    tink = mul(highpass(noise(0.01, rng), 4000.0), env_exp(n_of(0.01), 0.0005, 0.002))
    mix_into(out, tink, 0.0, 0.6)
    return finish(out, 0.42)


def sfx_ice2(rng):
    d = 1.1
    out = [0.0] * n_of(d)
    for i, nm in enumerate(("E6", "G6", "B6", "E7")):
        mix_into(out, chime(hz(nm), d - 0.06 * i, 0.35), 0.06 * i, 1.0 - 0.12 * i)
    shimmer = mul(highpass(noise(d, rng), 5000.0), env_adsr(n_of(d), 0.1, 0.2, 0.4, 0.6))
    mix_into(out, shimmer, 0.0, 0.07)
    crack = mul(lowpass(noise(0.05, rng), 1200.0), env_exp(n_of(0.05), 0.001, 0.012))
    mix_into(out, crack, 0.0, 0.9)
    mix_into(out, sparkle(rng, d, 10, 3000, 6000, 0.3), 0.05)
    return finish(out, 0.52)


def whoosh(rng, d, lo, hi, q=1.4, peak_at=0.45):
    n = n_of(d)
    sweep = lambda t: lo + (hi - lo) * math.sin(math.pi * min(1.0, t / d)) ** 1.5
    # Two band-pass stages: one alone lets too much hiss through for a soft breeze.
    return mul(svf(svf(noise(d, rng), sweep, q), sweep, q), env_swell(n, peak_at))


def sfx_wind(rng):
    return finish(whoosh(rng, 0.5, 400.0, 1900.0), 0.48, fade_out=0.03)


def sfx_wind2(rng):
    d = 0.9
    out = whoosh(rng, d, 350.0, 2200.0, 1.2, 0.4)
    mix_into(out, whoosh(rng, 0.6, 600.0, 2800.0, 1.8, 0.5), 0.25, 0.8)
    whistle_f = lambda t: 900.0 + 700.0 * math.sin(math.pi * min(1.0, t / d))
    whistle = mul(osc(d, whistle_f), env_swell(n_of(d), 0.45))
    mix_into(out, whistle, 0.0, 0.06)
    return finish(out, 0.58, fade_out=0.04)


def zap(rng, d, lo, hi, hold=0.008):
    """A buzzing arc: a saw that jumps between random pitches, flickering on and off."""
    n = n_of(d)
    steps = int(d / hold) + 2
    freqs = [rng.uniform(lo, hi) for _ in range(steps)]
    gates = [1.0 if rng.random() > 0.2 else 0.25 for _ in range(steps)]
    raw = osc(d, lambda t: freqs[int(t / hold)], "saw")
    gate = [gates[int((i / SR) / hold)] for i in range(n)]
    smooth = lowpass(gate, 300.0)
    # A little drive makes the arc buzz instead of hum.
    return [math.tanh(2.5 * v * g) for v, g in zip(raw, smooth)]


def sfx_electric(rng):
    d = 0.35
    n = n_of(d)
    out = mul(lowpass(zap(rng, d, 160.0, 650.0), 4200.0), env_exp(n, 0.003, 0.1))
    mix_into(out, crackles(rng, d, 14, 0.8), 0.0, 0.35)
    return finish(out, 0.42)


def sfx_electric2(rng):
    d = 0.7
    n = n_of(d)
    arc = lowpass(zap(rng, d, 200.0, 900.0, 0.006), 4500.0)
    out = mul(arc, env_exp(n, 0.005, 0.2))
    rise = mul(osc(d, lambda t: 200.0 + 900.0 * t, "square"), env_exp(n, 0.01, 0.15))
    mix_into(out, lowpass(rise, 3000.0), 0.0, 0.3)
    ring_d = 0.45
    ring = [0.0] * n_of(ring_d)
    for f in (880.0, 1320.0, 1760.0):
        mix_into(ring, osc(ring_d, f), 0.0, 0.3)
    trem = [0.6 + 0.4 * math.sin(TAU * 28.0 * i / SR) for i in range(len(ring))]
    ring = mul(mul(ring, trem), env_exp(len(ring), 0.005, 0.12))
    mix_into(out, ring, 0.2, 0.5)
    mix_into(out, crackles(rng, d, 28, 0.9, 1.1), 0.0, 0.4)
    return finish(out, 0.52)


def sfx_dark(rng):
    d = 0.6
    n = n_of(d)
    whoom = mul(osc(d, lambda t: 58.0 + 70.0 * math.exp(-t / 0.15)), env_adsr(n, 0.04, 0.2, 0.5, 0.3))
    fifth = mul(osc(d, lambda t: 1.5 * (58.0 + 70.0 * math.exp(-t / 0.15))), env_adsr(n, 0.06, 0.2, 0.3, 0.3))
    out = [math.tanh(2.2 * v) for v in whoom]
    mix_into(out, fifth, 0.0, 0.35)
    air = mul(lowpass(noise(d, rng), lambda t: 250.0 + 500.0 * math.exp(-t / 0.1)), env_swell(n, 0.2))
    mix_into(out, air, 0.0, 0.9)
    return finish(out, 0.5, fade_out=0.05)


def sfx_dark2(rng):
    d = 1.0
    n = n_of(d)
    base = lambda t: 46.0 + 60.0 * math.exp(-t / 0.25)
    a = osc(d, base)
    b = osc(d, lambda t: base(t) * 1.012)
    env = env_adsr(n, 0.12, 0.3, 0.6, 0.45)
    out = [math.tanh(2.4 * (x + y) * e * 0.6) for x, y, e in zip(a, b, env)]
    swell = mul(lowpass(noise(d, rng), lambda t: 180.0 + 900.0 * math.sin(math.pi * min(1.0, t / d))), env_swell(n, 0.35))
    mix_into(out, swell, 0.0, 1.1)
    for f in (hz("F#5"), hz("G5")):
        glow = mul(osc(d, lambda t, f=f: f * (1.0 + 0.004 * math.sin(TAU * 4.0 * t))), env_adsr(n, 0.25, 0.2, 0.5, 0.45))
        mix_into(out, glow, 0.0, 0.05)
    return finish(out, 0.66, fade_out=0.06)


def mew(dur, f_start=700.0, f_peak=1050.0, f_end=760.0):
    """A small 'mew': a voice whose vowel moves from i to a to u over the note."""
    n = n_of(dur)
    env = env_adsr(n, 0.03, 0.05, 0.85, dur * 0.4)
    out = [0.0] * n
    ph = 0.0

    def lerp3(a, b, c, x):
        return a + (b - a) * (x / 0.35) if x < 0.35 else b + (c - b) * ((x - 0.35) / 0.65)

    for i in range(n):
        x = i / n
        t = i / SR
        f0 = lerp3(f_start, f_peak, f_end, x) * (1.0 + 0.012 * math.sin(TAU * 7.0 * t))
        f1 = lerp3(350.0, 900.0, 450.0, x)
        f2 = lerp3(2300.0, 1500.0, 900.0, x)
        s = 0.0
        for k in range(1, 9):
            fk = k * f0
            if fk > SR * 0.45:
                break
            w = math.exp(-((fk - f1) / 350.0) ** 2) + 0.6 * math.exp(-((fk - f2) / 450.0) ** 2) + 0.05
            s += w * math.sin(TAU * k * ph)
        out[i] = env[i] * s
        ph += f0 / SR
    return out


def sfx_makecat(rng):
    pop = mul(osc(0.06, lambda t: 220.0 + 700.0 * math.exp(-t / 0.012)), env_exp(n_of(0.06), 0.001, 0.018))
    out = gain(pop, 0.8)
    mix_into(out, mew(0.32), 0.05, 0.55)
    return finish(out, 0.5, fade_out=0.04)


def sfx_setslot(rng):
    d = 0.16
    n = n_of(d)
    plop = mul(osc(d, lambda t: 260.0 + 200.0 * math.exp(-t / 0.025)), env_exp(n, 0.002, 0.04))
    tap = mul(lowpass(noise(0.015, rng), 2500.0), env_exp(n_of(0.015), 0.0005, 0.004))
    out = mix_into(plop, tap, 0.0, 0.5)
    return finish(out, 0.5)


def sfx_catreturn(rng):
    out = [0.0] * n_of(0.2)
    for t0, f in ((0.0, 520.0), (0.07, 780.0)):
        blip = mul(lowpass(osc(0.12, f, "tri"), 2500.0), env_exp(n_of(0.12), 0.003, 0.035))
        mix_into(out, blip, t0)
    return finish(out[:n_of(0.2)], 0.44)


def sfx_recycle(rng):
    d = 0.5
    out = [0.0] * n_of(d)
    for i, nm in enumerate(("G6", "E6", "C6", "G5")):
        mix_into(out, bell(hz(nm), 0.3, 0.08), 0.06 * i, 0.8)
    sweep = mul(svf(noise(d, rng), lambda t: 3000.0 * math.exp(-t / 0.18) + 400.0, 1.5), env_swell(n_of(d), 0.2))
    mix_into(out, sweep, 0.0, 0.6)
    return finish(out[:n_of(d)], 0.48, fade_out=0.04)


def sfx_union(rng):
    d = 0.75
    n = n_of(d)
    target = hz("C6")
    slide_a = mul(osc(0.26, lambda t: target - (target - 520.0) * math.exp(-t / 0.07)), env_adsr(n_of(0.26), 0.02, 0.05, 0.8, 0.06))
    slide_b = mul(osc(0.26, lambda t: target + (1500.0 - target) * math.exp(-t / 0.07)), env_adsr(n_of(0.26), 0.02, 0.05, 0.8, 0.06))
    out = [0.0] * n
    mix_into(out, slide_a, 0.0, 0.3)
    mix_into(out, slide_b, 0.0, 0.3)
    for nm in ("C6", "E6", "G6"):
        mix_into(out, bell(hz(nm), d - 0.24, 0.22), 0.24, 0.45)
    mix_into(out, sparkle(rng, d - 0.24, 8, 3000, 5500, 0.35), 0.24)
    return finish(out[:n], 0.58, fade_out=0.05)


def sfx_stageclear(rng):
    d = 1.8
    out = [0.0] * n_of(d)
    step = 0.11
    for i, nm in enumerate(("C5", "E5", "G5", "C6")):
        mix_into(out, pluck(hz(nm), 0.35, 0.2), step * i, 0.6)
        mix_into(out, bell(hz(nm), 0.3, 0.12, 0.6), step * i, 0.25)
    t_chord = step * 4 + 0.05
    for nm in ("C5", "E5", "G5", "C6", "E6"):
        mix_into(out, pluck(hz(nm), d - t_chord, 0.45), t_chord, 0.35)
        mix_into(out, bell(hz(nm), d - t_chord, 0.4, 0.5), t_chord, 0.15)
    mix_into(out, pluck(hz("C3"), d - t_chord, 0.5), t_chord, 0.5)
    mix_into(out, sparkle(rng, d - t_chord, 12, 3000, 6000, 0.22), t_chord)
    return finish(out[:n_of(d)], 0.68, fade_out=0.2)


def sfx_stagefail(rng):
    d = 1.9
    out = [0.0] * n_of(d)
    for i, nm in enumerate(("A4", "F4", "D4")):
        mix_into(out, flute(hz(nm), 0.38), 0.32 * i, 0.5)
    t_chord = 0.96
    for nm in ("D4", "F4", "A4"):
        mix_into(out, flute(hz(nm), d - t_chord, 0.004), t_chord, 0.25)
    mix_into(out, pluck(hz("D3"), d - t_chord, 0.5), t_chord, 0.35)
    out = lowpass(out, 3000.0)
    return finish(out[:n_of(d)], 0.52, fade_out=0.25)


def sfx_shopvalue(rng):
    d = 0.45
    out = [0.0] * n_of(d)
    mix_into(out, bell(hz("B5"), 0.08, 0.05, 1.2), 0.0, 0.7)
    mix_into(out, bell(hz("E6"), d - 0.07, 0.15, 1.2), 0.07, 0.8)
    mix_into(out, sparkle(rng, d - 0.07, 5, 4000, 6500, 0.25), 0.1)
    return finish(out[:n_of(d)], 0.5, fade_out=0.05)


def sfx_cardlevelup(rng):
    d = 0.9
    n = n_of(d)
    out = [0.0] * n
    rise = mul(osc(0.35, lambda t: 300.0 * (4.0 ** (t / 0.35)), "tri"), env_swell(n_of(0.35), 0.8))
    mix_into(out, lowpass(rise, 2500.0), 0.0, 0.18)
    for i, nm in enumerate(("C5", "E5", "G5", "C6", "E6")):
        mix_into(out, bell(hz(nm), d - 0.055 * i, 0.18 if i < 4 else 0.35), 0.055 * i, 0.5)
    mix_into(out, sparkle(rng, 0.6, 10, 3500, 6500, 0.3), 0.25)
    return finish(out[:n], 0.58, fade_out=0.08)


def sfx_boxopen(rng):
    d = 0.7
    n = n_of(d)
    out = [0.0] * n
    thump = mul(osc(0.12, lambda t: 80.0 + 120.0 * math.exp(-t / 0.02)), env_exp(n_of(0.12), 0.001, 0.04))
    mix_into(out, [math.tanh(2 * v) for v in thump], 0.0, 0.8)
    click = mul(lowpass(noise(0.02, rng), 3000.0), env_exp(n_of(0.02), 0.0005, 0.005))
    mix_into(out, click, 0.0, 0.6)
    mix_into(out, whoosh(rng, 0.4, 500.0, 2200.0, 1.3, 0.6), 0.04, 0.5)
    mix_into(out, sparkle(rng, 0.5, 14, 2800, 6000, 0.35), 0.2)
    return finish(out[:n], 0.56, fade_out=0.06)


def sfx_itemresult(rng):
    d = 0.75
    out = [0.0] * n_of(d)
    mix_into(out, bell(hz("G5"), 0.2, 0.08), 0.0, 0.5)
    for nm in ("C6", "E6", "G6"):
        mix_into(out, bell(hz(nm), d - 0.1, 0.25), 0.1, 0.35)
    mix_into(out, pluck(hz("C4"), d - 0.1, 0.3), 0.1, 0.3)
    return finish(out[:n_of(d)], 0.54, fade_out=0.08)


def sfx_getlegend(rng):
    d = 2.3
    out = [0.0] * n_of(d)
    boom = mul(osc(0.6, lambda t: 70.0 + 50.0 * math.exp(-t / 0.05)), env_exp(n_of(0.6), 0.004, 0.2))
    mix_into(out, [math.tanh(1.5 * v) for v in boom], 0.0, 0.5)
    line = (("G4", 0.0, 0.14), ("C5", 0.14, 0.14), ("E5", 0.28, 0.14), ("G5", 0.42, 0.36),
            ("E5", 0.78, 0.14), ("G5", 0.92, d - 0.92))
    for nm, t0, ln in line:
        mix_into(out, brass(hz(nm), ln), t0, 0.4)
    for nm in ("C4", "E4", "G4", "C5"):
        mix_into(out, brass(hz(nm), d - 0.92), 0.92, 0.16)
    for nm in ("C6", "E6", "G6", "C7"):
        mix_into(out, bell(hz(nm), d - 0.92, 0.5, 0.5), 0.92, 0.12)
    mix_into(out, sparkle(rng, d, 34, 2500, 6500, 0.25, spread=1.9), 0.0)
    return finish(out[:n_of(d)], 0.7, fade_out=0.3)


def sfx_ufo(rng):
    d = 1.3
    n = n_of(d)
    base = lambda t: 420.0 + 480.0 * math.sin(math.pi * min(1.0, t / d) * 1.2)
    a = osc(d, lambda t: base(t) * (1.0 + 0.12 * math.sin(TAU * 7.0 * t)))
    b = osc(d, lambda t: 1.5 * base(t) * (1.0 + 0.12 * math.sin(TAU * 7.0 * t + 2.0)), "tri")
    trem = [0.75 + 0.25 * math.sin(TAU * 11.0 * i / SR) for i in range(n)]
    env = env_adsr(n, 0.12, 0.2, 0.85, 0.35)
    out = [e * m * (x + 0.35 * y) for x, y, m, e in zip(a, b, trem, env)]
    out = lowpass(out, 3500.0)
    return finish(out, 0.45, fade_out=0.08)


EFFECTS = [
    ("Button", sfx_button), ("Attack", sfx_attack),
    ("Fire", sfx_fire), ("Poison", sfx_poison), ("Ice", sfx_ice), ("Wind", sfx_wind),
    ("Electric", sfx_electric), ("Dark", sfx_dark),
    ("Fire2", sfx_fire2), ("Poison2", sfx_poison2), ("Ice2", sfx_ice2), ("Wind2", sfx_wind2),
    ("Electric2", sfx_electric2), ("Dark2", sfx_dark2),
    ("MakeCat", sfx_makecat), ("SetSlot", sfx_setslot), ("CatReturn", sfx_catreturn),
    ("ReCycle", sfx_recycle), ("Union", sfx_union), ("StageClear", sfx_stageclear),
    ("StageFail", sfx_stagefail), ("ShopValue", sfx_shopvalue), ("CardLevelUp", sfx_cardlevelup),
    ("BoxOpen", sfx_boxopen), ("ItemResult", sfx_itemresult), ("GetLegend", sfx_getlegend),
    ("UFO", sfx_ufo),
]


# --- the music -------------------------------------------------------------------------

BPM = 120.0
EIGHTH = 60.0 / BPM / 2.0
BAR = EIGHTH * 8

# One chord a bar (two where a bar is split): a turnaround on G in the last bar leads
# straight back into bar one, so the loop never sounds like it ends.
CHORDS = ["C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em", "Am", "F", "G", "C", "G"]
VOICING = {"C": ("C4", "E4", "G4"), "Am": ("A3", "C4", "E4"), "F": ("A3", "C4", "F4"),
           "G": ("B3", "D4", "G4"), "Dm": ("A3", "D4", "F4"), "Em": ("B3", "E4", "G4")}
BASS = {"C": "C3", "Am": "A2", "F": "F2", "G": "G2", "Dm": "D3", "Em": "E2"}

# Melody, per bar: (start in eighths, length in eighths, note).
MELODY = [
    [(0, 2, "G5"), (2, 2, "E5"), (4, 1, "G5"), (5, 1, "A5"), (6, 2, "G5")],
    [(0, 2, "E5"), (2, 2, "C5"), (4, 2, "A4"), (6, 2, "C5")],
    [(0, 2, "F5"), (2, 2, "A5"), (4, 2, "C6"), (6, 2, "A5")],
    [(0, 3, "G5"), (3, 1, "A5"), (4, 2, "G5"), (6, 2, "D5")],
    [(0, 2, "G5"), (2, 2, "E5"), (4, 1, "G5"), (5, 1, "A5"), (6, 2, "G5")],
    [(0, 2, "A5"), (2, 1, "G5"), (3, 1, "E5"), (4, 4, "C5")],
    [(0, 2, "D5"), (2, 2, "F5"), (4, 2, "A5"), (6, 2, "F5")],
    [(0, 3, "B5"), (3, 1, "A5"), (4, 4, "G5")],
    [(0, 1, "A5"), (1, 1, "A5"), (2, 2, "C6"), (4, 2, "A5"), (6, 2, "F5")],
    [(0, 1, "G5"), (1, 1, "G5"), (2, 2, "B5"), (4, 2, "G5"), (6, 2, "D5")],
    [(0, 2, "E5"), (2, 2, "G5"), (4, 2, "B5"), (6, 2, "G5")],
    [(0, 4, "A5"), (4, 4, "E5")],
    [(0, 2, "C6"), (2, 2, "A5"), (4, 2, "F5"), (6, 2, "A5")],
    [(0, 2, "B5"), (2, 2, "G5"), (4, 2, "D5"), (6, 2, "G5")],
    [(0, 4, "C6"), (4, 2, "G5"), (6, 2, "E5")],
    [(0, 2, "F5"), (2, 2, "D5"), (4, 2, "B4"), (6, 2, "D5")],
]

_note_cache = {}


def cached(key, make):
    if key not in _note_cache:
        _note_cache[key] = make()
    return _note_cache[key]


def keys_note(freq, dur):
    """Soft electric-piano chord tone: sine with a little second harmonic and a slow decay."""
    n = n_of(dur + 0.12)
    out = [0.0] * n
    env = env_adsr(n, 0.012, 0.25, 0.55, 0.12)
    for i in range(n):
        t = i / SR
        out[i] = env[i] * math.exp(-t / 1.2) * (math.sin(TAU * freq * t) + 0.18 * math.sin(TAU * 2 * freq * t))
    return out


def bass_note(freq, dur):
    n = n_of(dur)
    env = env_adsr(n, 0.006, 0.12, 0.6, 0.05)
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        out[i] = env[i] * (math.sin(TAU * freq * t) + 0.35 * math.sin(TAU * 2 * freq * t) + 0.1 * math.sin(TAU * 3 * freq * t))
    return out


def kick():
    d = 0.22
    k = mul(osc(d, lambda t: 48.0 + 110.0 * math.exp(-t / 0.03)), env_exp(n_of(d), 0.002, 0.08))
    return [math.tanh(1.6 * v) for v in k]


def snap(rng):
    d = 0.12
    body = mul(svf(noise(d, rng), 1900.0, 1.2), env_exp(n_of(d), 0.001, 0.035))
    tone = mul(osc(d, 210.0), env_exp(n_of(d), 0.001, 0.025))
    return mix_into(body, tone, 0.0, 0.5)


def shaker(rng):
    d = 0.06
    return mul(highpass(noise(d, rng), 6000.0), env_exp(n_of(d), 0.004, 0.018))


def render_music():
    rng = random.Random(1999)
    total = BAR * len(CHORDS)
    n = n_of(total)
    mel = [0.0] * n
    rest = [0.0] * n

    for b, notes in enumerate(MELODY):
        for start, length, nm in notes:
            dur = length * EIGHTH
            note = cached(("mel", nm, length), lambda: pluck(hz(nm), dur + 0.25, 0.32))
            mix_into(mel, note, b * BAR + start * EIGHTH, 0.3, wrap=True)

    # A soft echo on the melody; its taps wrap around too, like the notes.
    echo = [0.0] * n
    for k, g in ((1, 0.28), (2, 0.1)):
        mix_into(echo, mel, k * 3 * EIGHTH, g, wrap=True)
    mix_into(mel, lowpass(echo, 2500.0), 0.0, 1.0, wrap=True)

    for b, ch in enumerate(CHORDS):
        # A light bounce: on one, on the and of two, on the and of three.
        for start, length in ((0, 3), (3, 2), (5, 3)):
            for nm in VOICING[ch]:
                tone = cached(("keys", nm, length), lambda: keys_note(hz(nm), length * EIGHTH))
                mix_into(rest, tone, b * BAR + start * EIGHTH, 0.1 if start == 0 else 0.075, wrap=True)
        root = BASS[ch]
        fifth_m = 12 * (int(root[-1]) + 1) + NOTE[root[0]] + 7
        for start, length, f in ((0, 2, hz(root)), (3, 1, hz(root)), (4, 2, midi_hz(fifth_m)), (6, 1, hz(root))):
            tone = cached(("bass", f, length), lambda: bass_note(f, length * EIGHTH * 0.92))
            mix_into(rest, tone, b * BAR + start * EIGHTH, 0.26, wrap=True)

    k_hit = kick()
    s_hits = [snap(rng) for _ in range(4)]
    sh_hits = [shaker(rng) for _ in range(6)]
    for b in range(len(CHORDS)):
        t_bar = b * BAR
        for pos in (0, 4):
            mix_into(rest, k_hit, t_bar + pos * EIGHTH, 0.24, wrap=True)
        for pos in (2, 6):
            mix_into(rest, s_hits[rng.randrange(4)], t_bar + pos * EIGHTH, 0.11, wrap=True)
        for pos in range(8):
            g = 0.035 if pos % 2 else 0.02
            mix_into(rest, sh_hits[rng.randrange(6)], t_bar + pos * EIGHTH, g * rng.uniform(0.8, 1.1), wrap=True)
        if b % 4 == 3:
            # A tiny fill at the end of each four-bar phrase.
            for pos in (6.5, 7.0, 7.5):
                mix_into(rest, s_hits[rng.randrange(4)], t_bar + pos * EIGHTH, 0.06 + 0.015 * (pos - 6.5), wrap=True)

    out = [a + c for a, c in zip(mel, rest)]
    # The loop is continuous end to start, so no fades here; only scale to a soft peak.
    mean = sum(out) / len(out)
    out = [v - mean for v in out]
    top = max(abs(v) for v in out)
    return [v * (0.62 / top) for v in out]


# --- main ------------------------------------------------------------------------------

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in EFFECTS:
        rng = random.Random("whiskerwall-" + name)
        write_wav(os.path.join(out_dir, name + ".wav"), make(rng))
    write_wav(os.path.join(out_dir, "Music.wav"), render_music())
    total = sum(os.path.getsize(os.path.join(out_dir, f)) for f in os.listdir(out_dir) if f.endswith(".wav"))
    print(f"wrote {len(EFFECTS)} effects and the music to {os.path.normpath(out_dir)} ({total / 1024:.0f} KiB)")


if __name__ == "__main__":
    main()
