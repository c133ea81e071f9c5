# Sound recipes to audio files.
