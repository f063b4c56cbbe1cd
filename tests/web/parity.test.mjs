// The same headless script, through the web build in the browser and through the desktop
// binary, ends in the same state dump, byte for byte (floats, the record and the log).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { closeBrowser, launch, openGame, ROOT, serveSite } from "./harness.mjs";

const BINARY = process.env.WISHWELL_BINARY || join(ROOT, "build/wishwell");
const scripts = [
  ["every screen", join(ROOT, "benchmarks/session.ws"), 1],
  ["pulls, ads, volume, restart", join(ROOT, "tests/web/scripts/parity.ws"), 7],
];

test("a script ends in the same state in the browser and on the desktop", async () => {
  const server = await serveSite();
  const browser = await launch();
  try {
    const page = await openGame(browser, server.url);
    for (const [name, file, seed] of scripts) {
      const script = readFileSync(file, "utf8") + "\ndump\n";
      const desktop = execFileSync(BINARY, ["--headless", "--seed", String(seed), "--script", "-"], { input: script }).toString();
      const web = await page.evaluate((s, n) => wishwell.runScript(s, n), script, seed);
      assert.equal(web.code, 0, `${name}: ${web.err}`);
      assert.ok(desktop.length > 1000, `${name}: the desktop printed its dump`);
      const dumps = desktop.trim().split("\n");
      assert.equal(web.out, desktop, `${name}: the dumps differ`);
      assert.ok(JSON.parse(dumps.at(-1)).fields, `${name}: the last line is a dump`);
    }
  } finally {
    await closeBrowser(browser);
    await server.close();
  }
});
