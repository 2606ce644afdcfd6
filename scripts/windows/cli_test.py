#!/usr/bin/env python3
"""End-to-end tests of duno-cli.exe under Wine, against the Linux duno-cli.

The installation lies in the Wine prefix at C:\\Program Files\\DUNO komíny (Slovak letters and
spaces) with duno-cli.exe in it, so the program finds its folder as an installed one does.
Usage: cli_test.py WINE64 WINDOWS_CLI_EXE LINUX_CLI SAMPLE_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

wine, win_exe, linux_cli, sample = sys.argv[1:5]
prefix = os.environ["WINEPREFIX"]
program_dir = os.path.join(prefix, "drive_c", "Program Files", "DUNO komíny")
program_dir_win = "C:\\Program Files\\DUNO komíny\\"
failures = []
passed = 0


def check(ok, what):
    global passed
    if ok:
        passed += 1
        print("ok   " + what)
    else:
        failures.append(what)
        print("FAIL " + what)


def run_win(*args, stdin=b""):
    exe = os.path.join(program_dir, "duno-cli.exe")
    r = subprocess.run([wine, exe, *args], input=stdin, capture_output=True, timeout=300)
    return r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")


def run_linux(folder, *args):
    r = subprocess.run([linux_cli, "--cesta", folder, *args], capture_output=True, timeout=300)
    return r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")


def normalised(text, folder):
    """The JSON with Windows line ends, the installation folder and separators made alike."""
    text = text.replace("\r\n", "\n")
    data = json.loads(text)

    def walk(v):
        if isinstance(v, str):
            v = v.replace(folder, "<INSTALL>/")
            return v.replace("\\", "/")
        if isinstance(v, list):
            return [walk(x) for x in v]
        if isinstance(v, dict):
            return {k: walk(x) for k, x in v.items()}
        return v

    return walk(data)


shutil.rmtree(program_dir, ignore_errors=True)
shutil.copytree(sample, program_dir)
shutil.copy(win_exe, program_dir)
linux_dir = tempfile.mkdtemp(prefix="duno-linux-")
linux_inst = os.path.join(linux_dir, "inst") + "/"
shutil.copytree(sample, linux_inst)

try:
    # The program's own folder, with Slovak letters and spaces, found without --cesta.
    code, out, err = run_win("--version")
    check(code == 0 and "duno-cli 1.0.0" in out and "verzia dát: " in out,
          "--version in C:\\Program Files\\DUNO komíny: " + out.replace("\r\n", " | ").strip())

    # The Windows build has no Qt, so no print helper: "tlac" says so and fails.
    code, out, err = run_win("tlac", "p.dcx", "--pdf", "p.pdf")
    check(code == 1 and "Chyba: táto zostava programu netlačí (zostavená bez Qt)." in err,
          "tlac without print: exit " + str(code) + ", " + err.strip())

    # Every visible line button: the same assembly JSON as on Linux.
    buttons = ["TL_bqx", "TL_bqxRAL", "TL_rvq", "TL_ZENTA", "TL_ZENTALUXA", "TL_ZENTA_SACHAT",
               "TL_ZENTA_dvoj", "TL_BRIO", "TL_BRIOVELOR", "TL_KAMIR", "TL_KAMIR_SACHTA",
               "TL_KAMIR_DVOJ", "TL_FLAV", "TL_FLAV_SACHTA", "TL_KOMBI"]
    for button in buttons:
        code, out, _ = run_linux(linux_inst, "zostava", "--tlacidlo", button)
        items = json.loads(out)["ovladace"]["SPC_CB_din"]["Items"]
        args = ["zostava", "--tlacidlo", button, "--dn", items[len(items) // 2], "--vyska", "8"]
        if button == "TL_KOMBI":
            args += ["--dn-zenta", "160", "--dn-flav", "140"]
        lcode, lout, lerr = run_linux(linux_inst, *args)
        wcode, wout, werr = run_win(*args)
        same = lcode == wcode == 0 and normalised(lout, linux_inst) == normalised(wout, program_dir_win)
        if not same:
            print(werr[:2000])
        check(same, "zostava " + " ".join(args[1:]) + ": JSON equals Linux")

    # A save and an open with Slovak letters and a space in the file name.
    name = "Skúška ťažká.dcx"
    code, out, err = run_win("zostava", "--tlacidlo", "TL_rvq", "--dn", "150", "--vyska", "8",
                             "--ulozit", program_dir_win + "ponuky\\" + name)
    saved = os.path.join(program_dir, "ponuky", name)
    check(code == 0 and os.path.isfile(saved), "zostava --ulozit 'ponuky\\" + name + "' writes " +
          "that very name: " + ", ".join(sorted(os.listdir(os.path.join(program_dir, "ponuky")))))
    code, out, err = run_win("ponuka", program_dir_win + "ponuky\\" + name)
    status = json.loads(out)["ovladace"]["StatusBar1"]["Items"] if code == 0 else []
    if code != 0:
        print(out[:500], err[:500])
    check(code == 0 and status[5] == program_dir_win + "ponuky\\" + name,
          "ponuka opens it under its own name: " + (status[5] if status else err.strip()))
    # Paths shown to the user are written with "\" alone.
    check(status[1:2] == [program_dir_win] and all("/" not in s for s in status),
          "the status bar shows native paths: " + " | ".join(status))
    # Saved again: the old file becomes the backup.
    code, out, err = run_win("zostava", "--tlacidlo", "TL_rvq", "--dn", "160", "--vyska", "8",
                             "--ulozit", program_dir_win + "ponuky\\" + name)
    check(code == 0 and os.path.isfile(os.path.join(program_dir, "ponuky", "Skúška ťažká.bak")),
          "saving over it keeps the old file as Skúška ťažká.bak")
finally:
    shutil.rmtree(linux_dir, ignore_errors=True)
    shutil.rmtree(program_dir, ignore_errors=True)

print(f"cli under Wine: {passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
