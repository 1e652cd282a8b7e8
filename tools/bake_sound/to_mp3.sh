#!/bin/sh
# Makes an MP3 stream of a baked sound: to_mp3.sh IN.ogg OUT.mp3
set -e
sox "$1" -t wav - | lame --quiet --cbr -b 128 - "$2"
