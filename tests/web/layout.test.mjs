// The portrait layout letterboxed on any screen: landscape, a small phone, a rotation,
// sharp on high-DPI screens, and nothing cut off.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { closeBrowser, launch, openGame, probe, serveSite, shot, tap, untilVisible } from "./harness.mjs";

let server;
let browser;
before(async () => {
  server = await serveSite();
  browser = await launch();
});
after(async () => {
  await closeBrowser(browser);
  await server.close();
});

// Every object on screen lies inside the canvas, and the layout is centred in it.
async function checkFits(page, label) {
  const size = await page.evaluate(() => wishwell.canvasSize());
  const p = await probe(page);
  const screen = { x: p.view.x, y: p.view.y, w: 1080 * p.view.scale, h: 1920 * p.view.scale };
  const names = p.visible;
  const rects = await page.evaluate((n) => n.map((x) => [x, wishwell.rect(x)]), names);
  let checked = 0;
  for (const [name, r] of rects) {
    if (!r || r.w <= 0 || r.h <= 0) continue;
    checked++;
    assert.ok(r.x >= -1 && r.y >= -1 && r.x + r.w <= size.width + 1 && r.y + r.h <= size.height + 1,
      `${label}: ${name} is cut off: ${JSON.stringify(r)} on ${size.width}x${size.height}`);
  }
  assert.ok(checked > 10, `${label}: objects checked: ${checked}`);
  return { size, screen };
}

const cases = [
  { name: "landscape", width: 900, height: 500, dpr: 1 },
  { name: "small phone", width: 320, height: 568, dpr: 2 },
  { name: "tall phone", width: 360, height: 800, dpr: 3 },
];
for (const c of cases) {
  test(`${c.name} ${c.width}x${c.height}@${c.dpr}: letterboxed, sharp, nothing cut off`, async () => {
    const page = await openGame(browser, server.url, c);
    await tap(page, "FirstLaunchEn");
    await untilVisible(page, "InventoryButton");
    const { size, screen } = await checkFits(page, c.name);
    // Drawn in device pixels, so text and pictures stay sharp.
    assert.equal(size.width, c.width * c.dpr);
    assert.equal(size.height, c.height * c.dpr);
    // The layout keeps 9:16 and fills the screen along one side.
    assert.ok(Math.abs(screen.w / screen.h - 1080 / 1920) < 0.002);
    assert.ok(Math.abs(screen.w - size.width) < 1.5 || Math.abs(screen.h - size.height) < 1.5);
    assert.ok(Math.abs(screen.x * 2 + screen.w - size.width) < 1.5, "centred across");
    assert.ok(Math.abs(screen.y * 2 + screen.h - size.height) < 1.5, "centred down");
    if (screen.x > 4) {
      const bar = await page.evaluate(() => Array.from(wishwell.pixels(1, 10, 2, 2)));
      assert.deepEqual(bar.slice(0, 3), [0, 0, 0], "the letterbox is black");
    }
    await shot(page, `layout_${c.name.replace(" ", "_")}`);
    await page.close();
  });
}

test("turning the phone redraws the layout for the new shape", async () => {
  const page = await openGame(browser, server.url, { width: 390, height: 844, dpr: 2, touch: true });
  await tap(page, "FirstLaunchEn", { touch: true });
  const drawn = (await probe(page)).draw.framesDrawn;
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await page.waitForFunction(() => wishwell.canvasSize().width === 1688);
  await page.waitForFunction((d) => wishwell.probe().draw.framesDrawn > d, {}, drawn);
  await checkFits(page, "turned");
  // A tap still lands where the control is drawn.
  await tap(page, "SettingsButton", { touch: true });
  await untilVisible(page, "Settings_Bg");
  await shot(page, "layout_turned_settings");
});
