'use strict';
// Fetches the pinned npm packages the generator reads, and refuses any archive
// whose digest is not the one the data was written from: the committed files
// name their inputs, so a silently republished package must not change them.

const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const PINNED = {
  'lunar-javascript': {
    version: '1.7.7',
    integrity: 'sha512-u/KYiwPIBo/0bT+WWfU7qO1d+aqeB90Tuy4ErXenr2Gam0QcWeezUvtiOIyXR7HbVnW2I1DKfU0NBvzMZhbVQw==',
    licence: 'MIT, copyright 2018 6tail',
  },
  cejs: {
    version: '4.5.10',
    integrity: 'sha512-JFamrMdPc5y5dlsZs3DnUA9/4vsQb20V1VPwENn34ZT7XHoygIEnh0Xv7dKBXwX0zdV+SanLGkn5G9E5e/oEWQ==',
    licence: 'BSD-3-Clause, copyright 2022 kanasimi',
  },
};

function run(command, args) {
  const result = childProcess.spawnSync(command, args, { encoding: 'utf8' });
  if (result.status !== 0) {
    throw new Error(`${command} ${args.join(' ')} failed:\n${result.stderr || result.error}`);
  }
  return result.stdout;
}

function digest(algorithm, bytes, encoding) {
  return crypto.createHash(algorithm).update(bytes).digest(encoding);
}

// Returns the folder of the unpacked package and the facts a data file header needs.
function fetchPackage(folder, name) {
  const { version, integrity, licence } = PINNED[name];
  run('npm', ['pack', `${name}@${version}`, '--pack-destination', folder, '--silent']);
  const archive = path.join(folder, `${name}-${version}.tgz`);
  const bytes = fs.readFileSync(archive);
  if (`sha512-${digest('sha512', bytes, 'base64')}` !== integrity) {
    throw new Error(`${path.basename(archive)} does not have the integrity this generator was written for`);
  }
  const unpacked = path.join(folder, name);
  fs.mkdirSync(unpacked);
  run('tar', ['-xzf', archive, '-C', unpacked]);
  return {
    name,
    version,
    licence,
    archive: path.basename(archive),
    sha256: digest('sha256', bytes, 'hex'),
    dir: path.join(unpacked, 'package'),
  };
}

module.exports = { fetchPackage };
