#!/usr/bin/env python3
"""Compares two outputs of bench/corpus_timing, the new build's and the old one's.

usage: scripts/compare_timings.py NEW.txt OLD.txt

Prints the number of modes compared, the median, 90th percentile and largest ratio of the new
time to the old one, every mode where the new build is slower, and every mode whose factor
differs by more than 1e-6 relative (or whose outcome or eigen path differs).
"""

import math
import sys


def read(name):
    rows = {}
    with open(name) as f:
        for line in f:
            fields = line.split()
            if len(fields) != 7 or fields[2] not in ("LT", "T", "BKy", "BKz"):
                continue
            file, elements, mode, ms, mu, status, path = fields
            rows[(file, int(elements), mode)] = (float(ms), float(mu), int(status), path)
    return rows


def quantile(values, q):
    values = sorted(values)
    position = q * (len(values) - 1)
    low = math.floor(position)
    high = min(low + 1, len(values) - 1)
    return values[low] + (values[high] - values[low]) * (position - low)


def differ(a, b):
    if a == b:
        return False
    if math.isinf(a) or math.isinf(b) or math.isnan(a) or math.isnan(b):
        return True
    return abs(a - b) > 1e-6 * max(abs(a), abs(b))


def main():
    new, old = read(sys.argv[1]), read(sys.argv[2])
    keys = sorted(set(new) & set(old))
    only = sorted(set(new) ^ set(old))
    ratios = [new[k][0] / old[k][0] for k in keys]
    print(f"compared modes: {len(keys)} (lines in one output only: {len(only)})")
    for k in only:
        print("  only in", "new" if k in new else "old", *k)
    print(f"new/old time: median {quantile(ratios, 0.5):.3f}, 90th percentile "
          f"{quantile(ratios, 0.9):.3f}, max {max(ratios):.3f}, min {min(ratios):.3f}")
    header = "file elements mode new_ms old_ms ratio new_mu old_mu new_path old_path"
    print("\nnew slower than old (ratio > 1.0):\n" + header)
    for k, r in sorted(zip(keys, ratios), key=lambda kr: -kr[1]):
        if r > 1.0:
            n, o = new[k], old[k]
            print(*k, f"{n[0]:.4f} {o[0]:.4f} {r:.3f} {n[1]:.10e} {o[1]:.10e} {n[3]} {o[3]}")
    print("\nfactor or outcome differs (1e-6 relative):\n"
          "file elements mode new_mu old_mu new_status old_status new_path old_path")
    for k in keys:
        n, o = new[k], old[k]
        if differ(n[1], o[1]) or n[2] != o[2]:
            print(*k, f"{n[1]:.10e} {o[1]:.10e} {n[2]} {o[2]} {n[3]} {o[3]}")
    dense = [k for k in keys if old[k][3] == "dense"]
    print(f"\nold build on its dense path: {len(dense)} modes")
    for k in dense:
        print(" ", *k, f"{old[k][0]:.4f} ms")


if __name__ == "__main__":
    main()
