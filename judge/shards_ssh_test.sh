#!/usr/bin/env bash
# Shards over ssh, as a preparer runs them on several machines: GNU parallel
# runs four shards of a judging table over two ssh logins to an OpenSSH server
# that this test starts on 127.0.0.1 (its own host key and an authorized key
# made in a scratch folder, as the user running the tests), fetches their
# reports with --return and merges them; the merge must print and exit as the
# one-machine run does, times aside. Then a stress campaign with a planted
# disagreement in run 7, which the shard holding run 7 must find and keep.
# The server is stopped and the scratch folder removed whatever happens.
#   shards_ssh_test.sh BIN_DIR FIXTURE
# Exit status 77 (skipped, with a note) where sshd, ssh, parallel or rsync is
# missing: scripts/setup.sh installs them.
set -euo pipefail
bin=$1 fixture=$2
for tool in /usr/sbin/sshd ssh ssh-keygen parallel rsync python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: no $tool here (scripts/setup.sh installs openssh-server, parallel and rsync)"
    exit 77
  fi
done

scratch=$(mktemp -d)
sshd_pid=
stop() {
  if [[ -n $sshd_pid ]]; then
    kill "$sshd_pid" 2>/dev/null || true
    wait "$sshd_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop EXIT
fail() {
  echo "shards_ssh_test: $*" >&2
  exit 1
}

# The server: a free port of 127.0.0.1, a host key and an authorized key of its own.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
ssh-keygen -q -t ed25519 -N '' -f "$scratch/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$scratch/key"
cp "$scratch/key.pub" "$scratch/authorized_keys"
cat >"$scratch/sshd_config" <<CONFIG
ListenAddress 127.0.0.1
Port $port
HostKey $scratch/host_key
PidFile $scratch/sshd.pid
AuthorizedKeysFile $scratch/authorized_keys
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
LogLevel ERROR
CONFIG
# Run as root, the server wants its privilege separation folder, which Debian makes only when it starts its own.
if ((EUID == 0)); then mkdir -p /run/sshd; fi
/usr/sbin/sshd -D -e -f "$scratch/sshd_config" 2>"$scratch/sshd.log" &
sshd_pid=$!

# Two logins to it, as two hosts would be.
cat >"$scratch/ssh_config" <<CONFIG
Host first second
  HostName 127.0.0.1
  Port $port
  User $(id -un)
  IdentityFile $scratch/key
  IdentitiesOnly yes
  BatchMode yes
  StrictHostKeyChecking no
  UserKnownHostsFile /dev/null
  LogLevel ERROR
CONFIG
ssh=(ssh -F "$scratch/ssh_config")
for ((try = 0; try < 100; ++try)); do
  "${ssh[@]}" first true 2>/dev/null && break
  kill -0 "$sshd_pid" 2>/dev/null || fail "sshd ended: $(cat "$scratch/sshd.log")"
  sleep 0.1
done
"${ssh[@]}" first true || fail "cannot log in to sshd on 127.0.0.1:$port"

# Each shard in a working folder of its own on its host, its report fetched back here.
on_hosts=(parallel --will-cite --ssh "${ssh[*]}" -S 2/first,2/second --workdir ... --cleanup)
masked() { sed -E -e 's/[0-9]+\.[0-9]+/T/g' -e 's/(T s|T MiB) on [^;]*/\1 on .../g' -e 's/takes T s \([^)]*\); (.*) suggests [0-9]+ s/takes T s (...); \1 suggests ... s/' "$1"; }

# A judging table: four solutions, three tests.
cd "$scratch"
"$bin/suite-gen" word --count 3 --out tests --answers >/dev/null
for solution in accepted/right wrong_answer/wrong time_limit_exceeded/right-when-short run_time_error/segfault; do
  mkdir -p "solutions/$(dirname "$solution")"
  ln -s "$fixture" "solutions/$solution"
done
judge=("$bin/suite-judge" word --tests "$scratch/tests" --solutions "$scratch/solutions" --time-limit 0.5
  --memory-limit 64)
status=0
"${judge[@]}" >one.txt || status=$?
"${on_hosts[@]}" --return 'shard{}.json' "${judge[*]} --shard {}/4 --json shard{}.json >/dev/null" ::: 1 2 3 4 ||
  fail "a shard failed"
merged=0
"$bin/suite-judge" --merge shard1.json shard2.json shard3.json shard4.json >merged.txt || merged=$?
[[ $merged == "$status" ]] || fail "the merge exits with $merged, the one-machine run with $status"
diff <(masked one.txt) <(masked merged.txt) || fail "the merge's text differs from the one-machine run's"

# A stress campaign of a task of one's own, whose second solution is wrong on
# run 7's test ("59 37") alone; run 7 is shard 3's of 4.
cat >gen.sh <<'SCRIPT'
#!/bin/sh
echo $(($3 * 37 % $1)) $(($3 * 91 % $1))
SCRIPT
cat >sum.sh <<'SCRIPT'
#!/bin/sh
read a b
echo $((a + b))
SCRIPT
cat >off.sh <<'SCRIPT'
#!/bin/sh
read a b
[ "$a" = 59 ] && { echo 0; exit 0; }
echo $((a + b))
SCRIPT
chmod +x gen.sh sum.sh off.sh
stress="$bin/suite-stress --generator '$scratch/gen.sh 100' --solutions $scratch/sum.sh $scratch/off.sh --runs 12"
found=0
"${on_hosts[@]}" --tag "$stress --shard {}/4 --keep $scratch/kept-{}" ::: 1 2 3 4 >stress.txt 2>/dev/null || found=$?
[[ $found == 1 ]] || fail "$found shards report a finding, not one: $(cat stress.txt)"
grep -q "^3	run 7: $scratch/off.sh disagrees with $scratch/sum.sh: .* kept in $scratch/kept-3 on $(hostname); repeat: " \
  stress.txt || fail "shard 3 does not report run 7: $(cat stress.txt)"
[[ $(cat kept-3/input.txt) == "59 37" ]] || fail "shard 3 did not keep run 7's test"
echo "ok: the merge of four shards over ssh is the one-machine run; run 7's disagreement found by shard 3"
