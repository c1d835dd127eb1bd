// Starts the npm package oauth2-mock-server on a free port of loopback, prints its issuer's address
// and runs until its standard input closes. Its one argument is the folder where npm installed it.
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const folder = process.argv[2];
const { OAuth2Server } = await import(
  pathToFileURL(join(folder, "node_modules/oauth2-mock-server/dist/index.mjs")).href);
const server = new OAuth2Server();
await server.issuer.keys.generate("RS256");
server.service.on("beforeUserinfo", (response) => {
  response.body = { sub: "johndoe", name: "John", family_name: "Doe", email: "john@example.com" };
});
await server.start(0, "127.0.0.1");
console.log(server.issuer.url);
process.stdin.resume();
process.stdin.on("end", async () => {
  await server.stop();
  process.exit(0);
});
