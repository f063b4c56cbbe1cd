#!/usr/bin/python3
"""Puts the static site together in one folder any static host can serve.

The page's own files (web/), the built game (wishwell.js, wishwell.wasm), the fonts and
the icons go in; the service worker learns the site's version (a hash of every file, so a
new build is a new offline copy) and the list of files it keeps, and the manifest its
icons.
"""
import argparse
import hashlib
import json
import pathlib
import shutil
import sys


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, type=pathlib.Path)
    parser.add_argument("--build", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in ("index.html", "app.js"):
        shutil.copy2(args.page / name, out / name)
    for name in ("wishwell.js", "wishwell.wasm"):
        shutil.copy2(args.build / name, out / name)
    shutil.copytree(args.build / "fonts", out / "fonts")
    shutil.copytree(args.build / "icons", out / "icons")

    icons = []
    for png in sorted((out / "icons").glob("*.png"), key=lambda p: (p.stem.split("-")[0], int(p.stem.split("-")[1]))):
        kind, size = png.stem.split("-")
        icons.append({"src": f"icons/{png.name}", "sizes": f"{size}x{size}", "type": "image/png",
                      "purpose": "maskable" if kind == "maskable" else "any"})
    manifest = json.loads((args.page / "manifest.webmanifest").read_text(encoding="utf-8"))
    manifest["icons"] = icons
    (out / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")

    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode())
        digest.update((out / f).read_bytes())
    version = digest.hexdigest()[:16]
    worker = (args.page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace('"@VERSION@"', json.dumps(version))
    worker = worker.replace('"@FILES@"', json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker, encoding="utf-8")
    total = sum((out / f).stat().st_size for f in files)
    print(f"site: {len(files) + 1} files, {total // 1024} KB, version {version} in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
