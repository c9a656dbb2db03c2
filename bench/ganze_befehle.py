#!/usr/bin/python3
"""Times whole varelto-cli commands on the largest collection against plain
copies of the same bytes, interleaved in one run, and reports the ratios,
peak memory and page faults.

    bench/ganze_befehle.py BUILD [--vorher OLD_BUILD] [--runden 5] [--datei F.CDs]
                           [--ordner DIR] [--nur liste,speichern,...]

BUILD (and OLD_BUILD) is a Release build folder with -DVARELTO_BENCH=ON; the
collection is made by its bench/model/erzeuge_sammlung (16380 media of 20
titles, 17.2 MiB) unless --datei names one. Every job runs once per round,
the jobs of a round one after the other (old and new tree side by side), so
that the machine's load falls on all of them alike. Times are the best of the
rounds; memory is the peak resident size of the process (wait4), taken above
that of the idle command `neu`, per byte of the collection file. Every
replaced file of the programs is synced before it is renamed into place, so
the ratios are given also against baselines that sync (dd conv=fsync).
"""

import argparse
import os
import shutil
import sys
import tempfile
import time

# Re-sort: title first, then the default keys.
UMSORTIERT = "2,1,1,1,4,2,5,2,7,1,3,2,6,2"
GRUNDLINIEN = ("cat", "cp", "dd ascii", "dd dbf", "cp fsync", "dd ascii fsync", "dd dbf fsync")


def lauf(argv, ausgabe=os.devnull):
    """Runs argv with stdout into ausgabe; gives (seconds, rusage)."""
    with open(ausgabe, "wb") as aus, open(os.devnull, "rb") as ein:
        anfang = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, ein.fileno(), 0),
            (os.POSIX_SPAWN_DUP2, aus.fileno(), 1)])
        _, status, nutzung = os.wait4(pid, 0)
        dauer = time.perf_counter() - anfang
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: " + " ".join(argv))
    return dauer, nutzung


def entferne(*pfade):
    for p in pfade:
        if os.path.exists(p):
            os.remove(p)


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("build")
    a.add_argument("--vorher", help="an older build to measure beside it")
    a.add_argument("--runden", type=int, default=5)
    a.add_argument("--datei", help="the collection (default: made by erzeuge_sammlung)")
    a.add_argument("--ordner", help="the folder for the files (default: one under $TMPDIR)")
    a.add_argument("--nur", help="only the ratios of these commands, comma-separated (liste, speichern, "
                   "umsortieren, export ascii, export dbf, drucken liste)")
    args = a.parse_args()

    ordner = tempfile.mkdtemp(prefix="varelto-ganz-", dir=args.ordner)
    try:
        datei = os.path.join(ordner, "gross.CDs")
        if args.datei:
            shutil.copyfile(args.datei, datei)
        else:
            lauf([os.path.join(args.build, "bench/model/erzeuge_sammlung"), datei])
        groesse = os.path.getsize(datei)
        baeume = {"neu": args.build}
        if args.vorher:
            baeume["vorher"] = args.vorher

        def cli(baum):
            return os.path.join(baeume[baum], "cli/varelto-cli")

        def aus(name):
            return os.path.join(ordner, name)

        # The export sizes, for baselines of the same size.
        lauf([cli("neu"), "export", "ascii", datei, aus("probe.txt")])
        lauf([cli("neu"), "export", "dbf", datei, aus("probe.dbf")])
        ascii_groesse = os.path.getsize(aus("probe.txt"))
        dbf_groesse = os.path.getsize(aus("probe.dbf"))
        entferne(aus("probe.txt"), aus("probe.dbf"))

        # name -> (argv, output file to remove before each run or None, stdout)
        jobs = {
            "cat": (["/bin/cat", datei], None, os.devnull),
            "cp": (["/bin/cp", datei, aus("cp.CDs")], aus("cp.CDs"), os.devnull),
            "dd ascii": (["/bin/dd", "if=/dev/zero", "of=" + aus("dd.txt"), "bs=10000",
                          "count=%d" % -(-ascii_groesse // 10000), "status=none"], aus("dd.txt"), os.devnull),
            "dd dbf": (["/bin/dd", "if=/dev/zero", "of=" + aus("dd.dbf"), "bs=10000",
                        "count=%d" % -(-dbf_groesse // 10000), "status=none"], aus("dd.dbf"), os.devnull),
            # The same with the sync that every replaced file of the programs gets.
            "cp fsync": (["/bin/dd", "if=" + datei, "of=" + aus("cps.CDs"), "bs=256K", "conv=fsync",
                          "status=none"], aus("cps.CDs"), os.devnull),
            "dd ascii fsync": (["/bin/dd", "if=/dev/zero", "of=" + aus("dds.txt"), "bs=10000",
                                "count=%d" % -(-ascii_groesse // 10000), "conv=fsync", "status=none"],
                               aus("dds.txt"), os.devnull),
            "dd dbf fsync": (["/bin/dd", "if=/dev/zero", "of=" + aus("dds.dbf"), "bs=10000",
                              "count=%d" % -(-dbf_groesse // 10000), "conv=fsync", "status=none"],
                             aus("dds.dbf"), os.devnull),
        }
        for baum in baeume:
            c = cli(baum)
            t = baum + " "
            jobs[t + "neu"] = ([c, "neu", aus(t + "leer.CDs")], aus(t + "leer.CDs"), os.devnull)
            jobs[t + "liste"] = ([c, "liste", datei], None, os.devnull)
            jobs[t + "speichern"] = ([c, "speichern", datei, aus(t + "s.CDs")], aus(t + "s.CDs"), os.devnull)
            jobs[t + "umsortieren"] = ([c, "speichern", datei, aus(t + "u.CDs"), "--sortierung", UMSORTIERT],
                                       aus(t + "u.CDs"), os.devnull)
            jobs[t + "export ascii"] = ([c, "export", "ascii", datei, aus(t + "e.txt")], aus(t + "e.txt"),
                                        os.devnull)
            jobs[t + "export dbf"] = ([c, "export", "dbf", datei, aus(t + "e.dbf")], aus(t + "e.dbf"), os.devnull)
            jobs[t + "drucken liste"] = ([c, "drucken", "liste", datei, aus(t + "l.pdf")], aus(t + "l.pdf"),
                                         os.devnull)

        if args.nur:
            gewaehlt = set(args.nur.split(",")) | {"neu"}
            if "umsortieren" in gewaehlt:
                gewaehlt.add("speichern")
            jobs = {n: j for n, j in jobs.items() if n in GRUNDLINIEN or n.split(" ", 1)[1] in gewaehlt}
        laeufe = {name: [] for name in jobs}
        for runde in range(args.runden):
            for name, (argv, ziel, stdout) in jobs.items():
                if ziel:
                    entferne(ziel)
                laeufe[name].append(lauf(argv, stdout))
            print("round %d of %d done" % (runde + 1, args.runden), file=sys.stderr)
        # Per job: the fastest run, and the least peak of all runs.
        beste = {name: min(l, key=lambda x: x[0]) for name, l in laeufe.items()}
        spitze = {name: min(n.ru_maxrss for _, n in l) for name, l in laeufe.items()}

        print("collection %d bytes (%.1f MiB); ascii %d, dbf %d bytes; best of %d rounds"
              % (groesse, groesse / 2**20, ascii_groesse, dbf_groesse, args.runden))
        print()
        print("%-22s %9s %9s %10s %9s %9s" % ("job", "wall ms", "cpu ms", "peak KiB", "minflt", "majflt"))
        for name, (dauer, n) in beste.items():
            # A child's peak counts from before its exec, which is this
            # script's size: only the commands above it (all of varelto-cli) tell.
            print("%-22s %9.1f %9.1f %10s %9d %9d" % (name, dauer * 1000, (n.ru_utime + n.ru_stime) * 1000,
                                                       "-" if name in GRUNDLINIEN else spitze[name],
                                                       n.ru_minflt, n.ru_majflt))

        def t(name):
            return beste[name][0]

        def rss(name):
            return spitze[name]

        print()
        kopf = "%-44s" % "ratio" + "".join("%10s" % b for b in baeume) + "%8s" % "goal"
        print(kopf)
        zeilen = [
            ("speichern / (cat + cp)", lambda b: t(b + " speichern") / (t("cat") + t("cp")), 5.0),
            ("speichern --sortierung / speichern", lambda b: t(b + " umsortieren") / t(b + " speichern"), 1.3),
            ("export ascii / dd", lambda b: t(b + " export ascii") / t("dd ascii"), 2.5),
            ("export dbf / dd", lambda b: t(b + " export dbf") / t("dd dbf"), 1.5),
            ("the same against baselines that sync:", None, None),
            ("  speichern / (cat + cp with fsync)", lambda b: t(b + " speichern") / (t("cat") + t("cp fsync")), 5.0),
            ("  export ascii / dd with fsync", lambda b: t(b + " export ascii") / t("dd ascii fsync"), 2.5),
            ("  export dbf / dd with fsync", lambda b: t(b + " export dbf") / t("dd dbf fsync"), 1.5),
        ]
        for befehl in ("liste", "speichern", "export dbf", "drucken liste"):
            zeilen.append(("peak above neu per file byte: " + befehl,
                           lambda b, k=befehl: (rss(b + " " + k) - rss(b + " neu")) * 1024 / groesse, 1.5))
        for text, wert, ziel in zeilen:
            if wert is None:
                print(text)
                continue
            try:
                werte = [wert(b) for b in baeume]
            except KeyError:
                continue
            print("%-44s" % text + "".join("%9.2fx" % w for w in werte) + "%7.1fx" % ziel
                  + ("" if werte[0] <= ziel else "  (missed)"))
    finally:
        shutil.rmtree(ordner, ignore_errors=True)


if __name__ == "__main__":
    main()
