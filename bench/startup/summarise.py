"""Reads "MODE rss_kib=N heap_kib=H file_kib=F first_paint_ms=M" lines and prints the medians and
ratios."""
import statistics
import sys

values = {}
for line in sys.stdin:
    mode, *pairs = line.split()
    for pair in pairs:
        key, value = pair.split("=")
        values.setdefault((mode, key), []).append(float(value))


def median(mode, key):
    return statistics.median(values[(mode, key)])


def mib(mode, key):
    return median(mode, key) / 1024 if (mode, key) in values else float("nan")


for mode in ("trivial", "program"):
    print(f"{mode:8} resident {mib(mode, 'rss_kib'):6.1f} MiB   "
          f"first paint {median(mode, 'first_paint_ms'):6.1f} ms   "
          f"(heap in use {mib(mode, 'heap_kib'):5.1f} MiB, mapped files {mib(mode, 'file_kib'):5.1f} MiB)")
print(f"ratio    resident {median('program', 'rss_kib') / median('trivial', 'rss_kib'):6.2f}       "
      f"first paint {median('program', 'first_paint_ms') / median('trivial', 'first_paint_ms'):6.2f}")
print(f"({len(values[('trivial', 'rss_kib')])} runs each, medians)")
