// Placeholder until the first source of this library lands; then delete this file.
