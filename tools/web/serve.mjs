// A small static server for build-web/site/: GET and HEAD only, files under the root only,
// gzip for text and wasm as common static hosts do, and no caching by the browser itself
// (the service worker keeps the offline copy). Used by ./play --web and the browser tests.
//   node tools/web/serve.mjs ROOT [--host 127.0.0.1] [--port 8080]
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};
const COMPRESSIBLE = new Set([".html", ".js", ".mjs", ".json", ".webmanifest", ".wasm", ".txt"]);

// Starts serving `root`; resolves to { url, port, close(), bytesSent(), reset() }.
export async function serve(root, { host = "127.0.0.1", port = 0 } = {}) {
  const base = resolve(root);
  const gzipped = new Map();
  let sent = 0;
  const server = createServer(async (req, res) => {
    const count = (status, headers, body) => {
      res.writeHead(status, headers);
      if (req.method === "HEAD" || !body) {
        res.end();
        return;
      }
      sent += body.length;
      res.end(body);
    };
    if (req.method !== "GET" && req.method !== "HEAD") {
      count(405, { Allow: "GET, HEAD" }, Buffer.from("method not allowed\n"));
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    } catch {
      count(400, {}, Buffer.from("bad request\n"));
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    const file = resolve(base, "." + path);
    // Nothing outside the site is served, whatever the path says.
    if (file !== base && !file.startsWith(base + sep)) {
      count(404, {}, Buffer.from("not found\n"));
      return;
    }
    try {
      const info = await stat(file);
      if (!info.isFile()) throw new Error("not a file");
      // Revalidation answers 304 for an unchanged file, as static hosts do: the service
      // worker's install then costs almost nothing after the first load.
      const etag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      if (req.headers["if-none-match"] === etag) {
        count(304, { ETag: etag, "Cache-Control": "no-cache" }, null);
        return;
      }
      let body = await readFile(file);
      const ext = extname(file);
      const headers = {
        "Content-Type": TYPES[ext] || "application/octet-stream",
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
        ETag: etag,
      };
      if (COMPRESSIBLE.has(ext) && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        // Keyed by the file's time and size too: a rebuilt file is compressed again.
        const key = `${file}:${info.mtimeMs}:${info.size}`;
        if (!gzipped.has(key)) gzipped.set(key, gzipSync(body, { level: 9 }));
        body = gzipped.get(key);
        headers["Content-Encoding"] = "gzip";
        headers["Vary"] = "Accept-Encoding";
      }
      headers["Content-Length"] = body.length;
      count(200, headers, body);
    } catch {
      count(404, {}, Buffer.from("not found\n"));
    }
  });
  await new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, ok);
  });
  const actual = server.address().port;
  const shown = host.includes(":") ? `[${host}]` : host;
  return {
    url: `http://${shown}:${actual}/`,
    port: actual,
    bytesSent: () => sent,
    reset: () => (sent = 0),
    close: () =>
      new Promise((ok) => {
        server.closeAllConnections?.();
        server.close(() => ok());
      }),
  };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const root = args[0];
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && args[i + 1] ? args[i + 1] : fallback;
  };
  if (!root) {
    console.error("usage: node tools/web/serve.mjs ROOT [--host ADDRESS] [--port N]");
    process.exit(2);
  }
  const port = Number(opt("--port", "8080"));
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve: not a port: ${opt("--port")}`);
    process.exit(2);
  }
  const s = await serve(root, { host: opt("--host", "127.0.0.1"), port });
  console.log(`wishwell is served at ${s.url}  (Ctrl+C stops it)`);
}
