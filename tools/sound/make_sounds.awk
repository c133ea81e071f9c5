# Turns sound recipes into WAV files with sox. assets/sound/README.md describes the recipes.
#
#     awk -v out=FOLDER -f make_sounds.awk instruments.txt RECIPES.sounds

BEGIN {
    RATE = 44100
    SOX = "sox -R -V1"  # -R: the same noise on every run
    HIGHEST_HZ = 12000
    PEAK_DB = -3.5
    DEFAULT_LEVEL_DB = -16
    split("C D E G A", KEY_NOTES)
    split("0 2 4 7 9", KEY_SEMITONES)
    for (degree in KEY_NOTES) DEGREE[KEY_NOTES[degree]] = degree - 1
}

{ sub(/#.*/, "") }
NF == 0 { next }

$1 == "instrument" { instrument = $2; read_options(3, "attack", instrument_option, instrument); next }
$1 == "partial" {
    partial = ++partial_count[instrument]
    wave[instrument, partial] = $2
    ratio[instrument, partial] = $3
    weight[instrument, partial] = $4
    decay[instrument, partial] = $5
    next
}
$1 == "effects" { $1 = ""; effects[instrument] = $0; next }
$1 == "sound" { make_pending(); sound = $2; read_options(3, "level room loop variants", sound_option, sound); next }

{
    if (sound == "" || !($2 in partial_count)) fail("expected START INSTRUMENT NOTES LENGTH under a sound")
    phrase = ++phrase_count
    start[phrase] = $1
    played_on[phrase] = $2
    notes[phrase] = $3
    seconds[phrase] = $4
    read_options(5, "every times gain", phrase_option, sound SUBSEP phrase)
}

END { if (!failed) make_pending() }

function fail(message) {
    printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
    failed = 1
    exit 1
}

function run(command) {
    if (system(command) != 0) fail("sox could not make " sound)
}

function read_options(first, allowed, table, owner,    field, pair) {
    for (field = first; field <= NF; field++) {
        if (split($field, pair, "=") != 2 || !index(" " allowed " ", " " pair[1] " ")) fail("unknown option " $field)
        table[owner, pair[1]] = pair[2]
    }
}

function option(table, owner, name, fallback) {
    return (owner, name) in table ? table[owner, name] + 0 : fallback
}

function min(a, b) { return a < b ? a : b }

# The frequency of a note such as "G4", raised by some steps of the key.
function hertz(note, raise,    step) {
    if (note !~ /^[CDEGA][1-8]$/) fail("\"" note "\" of " sound " is not a note of the key")
    step = substr(note, 2) * 5 + DEGREE[substr(note, 1, 1)] + raise
    return 440 * 2 ^ ((int(step / 5) * 12 + KEY_SEMITONES[step % 5 + 1] - 57) / 12)
}

# One note as a sox input: every partial is a channel that dies away at its own rate, and then they are mixed.
function note_input(name, note, raise, at, length_s, gain,    ends, from, to, p, channels, tones, decays, mix, chain, attack) {
    split(note ">" note, ends, ">")
    from = hertz(ends[1], raise)
    to = hertz(ends[2], raise)
    for (p = 1; p <= partial_count[name]; p++) {
        if (from * ratio[name, p] > HIGHEST_HZ || to * ratio[name, p] > HIGHEST_HZ) continue
        tones = tones " " wave[name, p]
        if (wave[name, p] !~ /noise/) tones = tones " " from * ratio[name, p] (to == from ? "" : "/" to * ratio[name, p])
        decays = decays sprintf(" exp amod %f 0 0 0 %f", 1 / length_s, decay[name, p] / 2)
        mix = mix (channels++ ? "," : "") channels "v" weight[name, p] * gain / 8  # an eighth leaves room to mix
    }
    chain = effects[name]
    gsub(/HZ/, sprintf("%.2f", from), chain)
    attack = min(option(instrument_option, name, "attack", 0.003), length_s / 2)
    return sprintf(" -v 1 '|%s -r %d -c %d -n -c 1 -p synth %f%s synth %f%s remix -m %s%s fade h %f %f %f pad %f'",
                   SOX, RATE, channels, length_s, tones, length_s, decays, mix, chain, attack, length_s,
                   length_s * 0.45, at)
}

# The inputs of all the notes of the sound. Sets `last_end` to the time at which the last one stops.
function sound_inputs(raise,    inputs, phrase, owner, count, list, beats, beat, note, at) {
    last_end = 0
    for (phrase = 1; phrase <= phrase_count; phrase++) {
        owner = sound SUBSEP phrase
        count = split(notes[phrase], list, ",")
        beats = count * option(phrase_option, owner, "times", 1)
        for (beat = 0; beat < beats; beat++) {
            note = list[beat % count + 1]
            if (note == "-") continue
            at = start[phrase] + beat * option(phrase_option, owner, "every", 0)
            inputs = inputs note_input(played_on[phrase], note, raise, at, seconds[phrase], option(phrase_option, owner, "gain", 1))
            if (at + seconds[phrase] > last_end) last_end = at + seconds[phrase]
        }
    }
    return inputs
}

# The gain that brings the loudest twentieth of a second to the sound's level, as far as its peak allows.
function levelling_gain(file,    command, line, word, peak, loudest) {
    command = SOX " '" file "' -n pad 0.3 0.3 stats 2>&1"  # the meter takes a while to settle
    while ((command | getline line) > 0) {
        split(line, word)
        if (line ~ /^Pk lev dB/) peak = word[4]
        if (line ~ /^RMS Pk dB/) loudest = word[4]
    }
    close(command)
    return min(option(sound_option, sound, "level", DEFAULT_LEVEL_DB) - loudest, PEAK_DB - peak)
}

function make(name, raise,    inputs, room, loop, tail, mixed, folded, ending) {
    inputs = sound_inputs(raise)
    room = option(sound_option, sound, "room", 0)
    loop = option(sound_option, sound, "loop", 0)
    tail = room / 150
    mixed = out "/" name ".mixed.sox"
    # The silent input is there because sox refuses to mix fewer than two.
    inputs = inputs " -v 0 '|" SOX " -r " RATE " -n -p trim 0 0.01'"
    run(SOX " -m" inputs " '" mixed "' pad 0 " (tail + loop) " highpass 70" (room ? " reverb " room " 60 70 0 12 -5" : ""))
    if (loop) {
        # What rings on past the end of a loop is laid over its beginning, so there is no seam.
        folded = out "/" name ".folded.sox"
        run(sprintf("%s -m -v 1 '%s' -v 1 '|%s \"%s\" -p trim %f' '%s' trim 0 %f && mv '%s' '%s'", SOX, mixed, SOX, mixed,
                    loop, folded, loop, folded, mixed))
    } else {
        ending = sprintf("fade h 0.001 %f %f", last_end + tail, tail + 0.01)
    }
    run(sprintf("%s -D '%s' -b 16 '%s/%s.wav' gain %f %s && rm '%s'", SOX, mixed, out, name, levelling_gain(mixed), ending, mixed))
}

function make_pending(    variants, variant) {
    if (sound == "") return
    variants = option(sound_option, sound, "variants", 0)
    if (!variants) make(sound, 0)
    for (variant = 1; variant <= variants; variant++) make(sound variant, variant - 1)
    phrase_count = 0
}
