#!/bin/bash
# The real program in a real X window, played from outside as a player plays it: keys sent
# through the X server (xdotool), the three-president board round after round, game after
# game. At every new board window (one a round) it prints the program's resident size and its
# anonymous memory (heap and the like) from /proc, then the growth after the warm-up.
#
# Usage, from the run folder, with DISPLAY set to an X server that has a window manager
# (e.g. `Xvfb :5 & DISPLAY=:5 openbox &`):
#   ../bench/real_window_soak.sh [ROUNDS [WARM_UP_ROUNDS]]      (default 200 and 40)
# The game keeps its history in a temporary folder of its own, so the player's scores are
# never touched. Needs xdotool.
set -u
rounds=${1:-200}
warm=${2:-40}
program=${GAVELMOOR:-./gavelmoor}

command -v xdotool >/dev/null || { echo "real_window_soak: needs xdotool" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "real_window_soak: needs DISPLAY" >&2; exit 2; }

folder=$(mktemp -d)
"$program" --history "$folder/history.txt" >"$folder/out.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$folder"' EXIT

# kB of one field of /proc/<pid>/status.
field() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$pid/status"; }

round=0
board=""
warm_rss=0
warm_anon=0
rss=0
anon=0
typed_name=0
while [ "$round" -le "$rounds" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "real_window_soak: the game ended" >&2; cat "$folder/out.txt" >&2; exit 1; }
  win=$(xdotool getactivewindow 2>/dev/null) || { sleep 0.2; continue; }
  name=$(xdotool getwindowname "$win" 2>/dev/null) || continue
  if [[ "$name" =~ ^\ Gavelmoor\ {10}Level ]]; then
    # A board: every round opens a new window. The sample is taken as it opens, the
    # previous round's window gone.
    if [ "$win" != "$board" ]; then
      board=$win
      if [ "$round" -gt 0 ]; then
        rss=$(field VmRSS)
        anon=$(field RssAnon)
        echo "round $round  VmRSS $rss kB  RssAnon $anon kB"
        if [ "$round" -eq "$warm" ]; then warm_rss=$rss; warm_anon=$anon; fi
      fi
      round=$((round + 1))
    fi
    # A random walk over the stops: Tab a few times, then press. It pairs cards, answers
    # the bonus question and goes on, sooner or later, on every level.
    keys=()
    for ((k = RANDOM % 4; k > 0; --k)); do keys+=(Tab); done
    xdotool key --delay 20 "${keys[@]}" space
    sleep 0.05
  elif [ "$name" = "Gavelmoor" ] && [ "$typed_name" -eq 0 ] && [ "$round" -eq 0 ]; then
    # The splash ends on a key; the sign-in takes a name and Enter.
    xdotool key space
    sleep 1
    xdotool type --delay 20 "Soak Player"
    xdotool key Return
    typed_name=1
    sleep 1
  else
    # The welcome, the score summary and any message: their default button.
    xdotool key Return
    sleep 0.3
  fi
done
done_rounds=$((round - 1))
if [ "$done_rounds" -gt "$warm" ]; then
  awk -v r="$rss" -v a="$anon" -v wr="$warm_rss" -v wa="$warm_anon" -v n="$((done_rounds - warm))" \
      -v w="$warm" 'BEGIN { printf "growth after the warm-up (round %d): VmRSS %+.1f KB a round, RssAnon %+.1f KB a round over %d rounds\n", w, (r - wr) / n, (a - wa) / n, n }'
fi
