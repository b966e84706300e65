#!/usr/bin/python3
"""Downloads through a real serial line, compared with the simulated wire.

Runs `vkl-audit-cli download` RUNS times against `vkl-sim-pty` (the demo
installation on a pseudo-terminal, in real time) and compares every saved
file byte for byte with the same download over --simulated: the device, the
audit records, the time-lock areas and the identity (without the PC clock in
its first six bytes and the caption, which carry the moment of the download,
and without the lock's last reply byte, which device variants change).

  scripts/pty-downloads.py [--runs 30] [--count 100] [--busy] [--faults]
                           [--variant NAME[@DEVICE] ...] [--fast] [--read-key]
                           [--bin build/bin] [--seed N]

--busy   keeps both cores busy with two loops while the downloads run.
--faults gives every run one random line fault: a reply lost, cut short,
         late or garbled (one bit flipped), or none.
--variant plays a device variant of vkl-sim-pty (see its --help) in every
         run; may be repeated.
--fast   downloads in fast mode (the reference stays a plain --simulated
         download: both must give the same audit).
--read-key reads the demo's audit key (256 exchanges at 19200 baud) instead,
         and compares the key image.

A run that had to read records again to recover one is counted as such.

Prints one line per run and a summary; exits 1 when a download that ended
with status 0 differs from the simulated one.
"""

import argparse
import collections
import os
import random
import subprocess
import sys
import tempfile

HEADER = 3
AUDIT = 45000
TIMELOCK = 971
IDENTITY = 256
IDENTITY_DATA_END = 189
DIGEST = 16


def payload(path):
    """Everything the device delivered, without the moment of the download."""
    with open(path, 'rb') as f:
        data = f.read()
    caption_bytes = data[2] if data[2] < 128 else data[2] - 256
    at = HEADER + max(caption_bytes, 0)
    if data[0] == 1:
        return data[at:at + 8192]
    if data[0] != 2:
        raise ValueError('not an audit file')
    device = data[at:at + 1]
    at += 1
    audit = data[at:at + AUDIT]
    at += AUDIT
    timelock = data[at:at + TIMELOCK]
    at += TIMELOCK
    identity = data[at:at + IDENTITY]
    at += IDENTITY + DIGEST
    extension = data[at:]
    # The lock's identity data end at image byte 188; what follows is the
    # reply's last byte (its CRC, or whatever a device variant sends there).
    return device + audit + timelock + identity[6:IDENTITY_DATA_END] + extension


# Requests of a download from demo lock 1 (a lock that speaks the 0x6E
# variant) and how often each is sent.
def random_fault(rng, count):
    kind = rng.choice(['lost', 'cut', 'late', 'garbled', 'none'])
    if kind == 'none':
        return None
    target = rng.choice(['next'] * 6 + ['first', 'presence', 'challenge', 'read',
                                         'identity', 'end', 'wrap', 'unwrap'])
    command, nth, size = {
        'next': ('0x7E', rng.randint(1, max(1, count - 1)), 11),
        'first': ('0x6E', 1, 11),
        'presence': ('0x26', 1, 4),
        'challenge': ('0xA2', 1, 8),
        'read': ('0xB4', 1, 40),
        'identity': ('0x23', 1, 160),
        'end': ('0xA3', 1, 4),
        'wrap': ('0x03', 1, 10),
        'unwrap': ('0x02', 1, 36),
    }[target]
    if kind == 'lost':
        return 'lost,%s,%d' % (command, nth)
    if kind == 'cut':
        return 'cut,%s,%d,%d' % (command, nth, rng.randint(1, size - 1))
    if kind == 'late':
        return 'late,%s,%d,%d' % (command, nth, rng.randint(100, 1500))
    return 'garbled,%s,%d,%d,%d' % (command, nth, rng.randrange(size), 1 << rng.randrange(8))


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--runs', type=int, default=30)
    parser.add_argument('--count', type=int, default=100)
    parser.add_argument('--busy', action='store_true')
    parser.add_argument('--faults', action='store_true')
    parser.add_argument('--read-key', action='store_true')
    parser.add_argument('--variant', action='append', default=[])
    parser.add_argument('--fast', action='store_true')
    parser.add_argument('--bin', default=os.path.join(os.path.dirname(__file__), '..', 'build',
                                                      'bin'))
    parser.add_argument('--seed', type=int, default=1)
    args = parser.parse_args()
    cli = os.path.join(args.bin, 'vkl-audit-cli')
    host = os.path.join(args.bin, 'vkl-sim-pty')
    rng = random.Random(args.seed)

    busy = []
    if args.busy:
        for _ in range(2):
            busy.append(subprocess.Popen(['yes'], stdout=subprocess.DEVNULL))
    statuses = collections.Counter()
    different = []
    recovered = 0
    variants = [v for name in args.variant for v in ('--variant', name)]
    try:
        with tempfile.TemporaryDirectory() as tmp:
            reference = os.path.join(tmp, 'reference.aud')
            command = (['read-key'] if args.read_key else
                       ['download', 'kestrel', '--device', '1', '--count', str(args.count)])
            r = run([cli] + command + ['--simulated', '-o', reference])
            if r.returncode != 0:
                sys.exit('the simulated download failed: ' + r.stderr.decode())
            expected = payload(reference)
            for i in range(args.runs):
                fault = (random_fault(rng, args.count)
                         if args.faults and not args.read_key else None)
                sim = subprocess.Popen([host] + variants + (['--fault', fault] if fault else []),
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                port = sim.stdout.readline().decode().strip()
                target = os.path.join(tmp, 'run%d.aud' % i)
                r = run([cli] + command + (['--fast'] if args.fast and not args.read_key else [])
                        + ['--port', port, '-o', target])
                sim.terminate()
                sim.wait()
                same = None
                if os.path.exists(target):
                    same = payload(target) == expected
                    os.remove(target)
                statuses[r.returncode] += 1
                again = 'Reading again to recover' in r.stderr.decode()
                recovered += 1 if again else 0
                if r.returncode == 0 and not same:
                    different.append(i)
                last = r.stderr.decode().strip().splitlines()[-1:] or ['']
                print('run %3d  fault %-24s exit %d  %s%s  %s' % (
                    i + 1, fault or '-', r.returncode,
                    'same' if same else 'DIFFERENT' if same is not None else 'no file',
                    ', read again' if again else '',
                    last[0] if r.returncode else ''), flush=True)
    finally:
        for p in busy:
            p.terminate()
            p.wait()
    print('%d runs%s%s; exit statuses %s; read again to recover: %d; '
          'exit 0 but different from --simulated: %d' % (
              args.runs, ' with ' + ' '.join(args.variant) if args.variant else '',
              ' in fast mode' if args.fast else '',
              dict(sorted(statuses.items())), recovered, len(different)))
    sys.exit(1 if different else 0)


if __name__ == '__main__':
    main()
