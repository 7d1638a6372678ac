// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the asset generator on the groups the page sends, one at a time, and sends back every file each
// wrote. A message without a group asks for the list of groups.
importScripts('korvaxe-assetgen.js');

const generator = createAssetgen({ print: (line) => printed.push(line), printErr: (line) => console.error(line) });
let printed = [];

function takeFiles(fs, folder, files) {
  for (const name of fs.readdir(folder)) {
    if (name === '.' || name === '..') continue;
    const path = folder + '/' + name;
    if (fs.isDir(fs.stat(path).mode)) {
      takeFiles(fs, path, files);
    } else {
      files.push({ path, bytes: fs.readFile(path) });
      fs.unlink(path);
    }
  }
}

onmessage = async (event) => {
  const module = await generator;
  const group = event.data.group;
  printed = [];
  if (group === undefined) {
    module.callMain(['--list']);
    postMessage({ groups: printed });
    return;
  }
  const status = module.callMain(['/assets', group]);
  const files = [];
  if (module.FS.analyzePath('/assets').exists) takeFiles(module.FS, '/assets', files);
  postMessage({ group, status, files }, files.map((file) => file.bytes.buffer));
};
