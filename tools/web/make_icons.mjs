// Runs the icon painter (the game's art, built for node) and writes its pictures as PNG
// files for the web app manifest and the page. Usage: node make_icons.mjs PAINTER.js OUT_DIR
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";

// What launchers and stores ask for: a favicon, the home-screen size of iOS (180), and the
// manifest's 192 and 512; each also as a maskable icon for launchers that cut their own shape.
export const ICON_SIZES = [48, 180, 192, 512];

const crcTable = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, "ascii");
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}
function png(rgba, size) {
  const rows = Buffer.alloc((size * 4 + 1) * size);
  for (let y = 0; y < size; y++) {
    rows[y * (size * 4 + 1)] = 0; // no filter
    rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8 bits, RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const [painter, outDir] = process.argv.slice(2);
if (!painter || !outDir) {
  console.error("usage: node make_icons.mjs PAINTER.js OUT_DIR");
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });
// Without --no-experimental-fetch, node 20 fails to load the painter's .wasm.
execFileSync(process.execPath, ["--no-experimental-fetch", painter, outDir, ...ICON_SIZES.map(String)], { stdio: "inherit" });
for (const size of ICON_SIZES) {
  for (const kind of ["icon", "maskable"]) {
    const raw = `${outDir}/${kind}-${size}.rgba`;
    writeFileSync(`${outDir}/${kind}-${size}.png`, png(readFileSync(raw), size));
    rmSync(raw);
  }
}
console.log(`icons: ${ICON_SIZES.length * 2} PNG files in ${outDir}`);
