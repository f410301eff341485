import sys

from rivo.cli import main

sys.exit(main())
