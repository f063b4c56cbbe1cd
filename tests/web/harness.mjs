// What every browser test shares: the site served on 127.0.0.1, Debian's chromium through
// puppeteer-core, the game's probe, taps at a control's visible part by mouse or by touch,
// waits on the game's state and screenshot checks.
import { mkdirSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { serve } from "../../tools/web/serve.mjs";

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const SITE = process.env.WISHWELL_SITE || join(ROOT, "build-web/site");
export const SHOTS = process.env.WISHWELL_WEB_SHOTS_DIR || null;

// How many entries the service worker keeps: every file of the site but itself, and "./".
export function siteEntries(root = SITE) {
  return readdirSync(root, { recursive: true, withFileTypes: true }).filter((e) => e.isFile() && e.name !== "sw.js").length + 1;
}

export function serveSite(root = SITE) {
  return serve(root, { host: "127.0.0.1", port: 0 });
}

// The machine's network is closed and the tests must not reach out: no background
// requests, no updates, no first-run pages. The sandbox needs a normal user.
export function chromiumArgs() {
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--no-default-browser-check", "--disable-features=Translate,MediaRouter",
    "--autoplay-policy=user-gesture-required"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return args;
}

export async function launch({ userDataDir } = {}) {
  const profile = userDataDir || mkdtempSync(join(tmpdir(), "wishwell-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: chromiumArgs(),
  });
  browser.profileDir = profile;
  browser.ownProfile = !userDataDir;
  return browser;
}

export async function closeBrowser(browser) {
  await browser.close().catch(() => {});
  if (browser.ownProfile) rmSync(browser.profileDir, { recursive: true, force: true });
}

// A page of the size of a phone, by touch or by mouse, in a context of its own (its own
// storage and service worker) unless one is given. Touch is set before the page loads:
// changing it later reloads the page.
export async function openGame(browser, url, { width = 405, height = 720, dpr = 2, touch = false, context = null } = {}) {
  const page = await (context || (await browser.createBrowserContext())).newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  page.on("console", (m) => {
    if (m.type() === "error") page.errors.push(m.text());
  });
  await page.setViewport({ width, height, deviceScaleFactor: dpr, hasTouch: touch, isMobile: touch });
  await page.goto(url, { waitUntil: "load" });
  await ready(page);
  return page;
}

export async function ready(page) {
  await page.waitForFunction(() => globalThis.wishwell?.ready && wishwell.stats.framesDrawn > 0, { timeout: 20000 });
}

export const probe = (page) => page.evaluate(() => wishwell.probe());
export const field = async (page, name) => (await probe(page)).fields[name];
export const visible = async (page, name) => (await probe(page)).visible.includes(name);

// Waits until fn(probe) is true; fails with what the game showed last.
export async function until(page, what, fn, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    last = await probe(page);
    if (fn(last)) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what}; visible: ${last?.visible.join(", ")}`);
}
export const untilVisible = (page, name, t) => until(page, `${name} on screen`, (p) => p.visible.includes(name), t);
export const untilHidden = (page, name, t) => until(page, `${name} gone`, (p) => !p.visible.includes(name), t);

// A player's tap on the named control: a real pointer event at a part of it that shows.
export async function tap(page, name, { touch = false } = {}) {
  const at = await page.evaluate((n) => wishwell.tapPoint(n), name);
  if (!at) throw new Error(`${name} cannot be tapped now`);
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
  // Two animation frames: the press and release reach the game, and it draws.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

export async function key(page, name) {
  await page.keyboard.press(name);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// Checks the canvas as a player would look at it: not blank, no missing glyphs. Returns
// the average colour of `area` (canvas pixels) when given, and keeps a PNG in SHOTS.
// With `hide`, those objects are hidden for the one drawing that is looked at (the
// controllers would show them again on the next frame).
export async function shot(page, name, area = null, hide = []) {
  const result = await page.evaluate((a, hidden) => {
    const wasShown = hidden.map((n) => wishwell.probe().visible.includes(n));
    for (const n of hidden) wishwell.setShown(n, false);
    const { width, height } = wishwell.canvasSize();
    const all = wishwell.pixels(0, 0, width, height);
    const colours = new Set();
    for (let i = 0; i + 3 < all.length; i += 4 * 997) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
    let average = null;
    if (a) {
      const px = wishwell.pixels(Math.round(a.x), Math.round(a.y), Math.max(1, Math.round(a.w)), Math.max(1, Math.round(a.h)));
      let r = 0, g = 0, b = 0, n = 0;
      for (let i = 0; i < px.length; i += 4 * 3) {
        r += px[i];
        g += px[i + 1];
        b += px[i + 2];
        n++;
      }
      average = { r: r / n, g: g / n, b: b / n };
    }
    hidden.forEach((n, i) => wasShown[i] && wishwell.setShown(n, true));
    return { colours: colours.size, missing: wishwell.stats.missingGlyphs, average };
  }, area, hide);
  if (SHOTS && hide.length === 0) {
    mkdirSync(SHOTS, { recursive: true });
    await page.screenshot({ path: join(SHOTS, `${name}.png`) });
  }
  if (result.colours <= 40) throw new Error(`${name}: the canvas is (nearly) blank: ${result.colours} colours`);
  if (result.missing !== 0) throw new Error(`${name}: ${result.missing} characters the fonts lack`);
  return result;
}

export const isGold = (a) => a.r > a.b * 1.4 && a.g > a.b * 1.1 && a.r > 90;
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
