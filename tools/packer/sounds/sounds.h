#pragma once

namespace sweetspot {

class ContentFolder;
class Package;

// sounds/cheer.score becomes the sound "Music/cheer.mp3".
void PackSounds(const ContentFolder& content, Package& package);

}  // namespace sweetspot
