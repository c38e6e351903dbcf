  // What the page does for the game as a phone's app (web/shell.html takes it in whole): sound
  // unlocked by the first touch or key, full screen and portrait when a game starts, the screen
  // kept awake while one is played, a short vibration on a hit, replays handed over as files,
  // and the screen's safe area told to the game. The game calls it through src/app/BrowserPage.
  var SkyrotorPage = (function () {
    var module = null;
    var awakeWanted = false;
    var wakeLock = null;
    var asking = false;

    function audioContext() {
      return module && module.SDL2 && module.SDL2.audioContext;
    }

    // Browsers start sound only from a touch, click or key. Each one resumes it until it runs,
    // also after the page was hidden; a browser that refuses leaves the game silent until the
    // next one.
    function resumeSound() {
      var context = audioContext();
      if (context && context.state !== 'running' && context.state !== 'closed') {
        context.resume().catch(function () {});
      }
    }

    function wakeLockHeld() {
      return wakeLock !== null && !wakeLock.released;
    }

    // The lock goes by itself when the page is hidden; it is asked for again whenever the game
    // wants it and the page shows.
    function updateWakeLock() {
      if (awakeWanted && !document.hidden && !wakeLockHeld() && !asking && navigator.wakeLock) {
        asking = true;
        navigator.wakeLock.request('screen').then(function (lock) {
          asking = false;
          wakeLock = lock;
          lock.addEventListener('release', function () {
            if (wakeLock === lock) {
              wakeLock = null;
            }
          });
          updateWakeLock();
        }, function (error) {
          asking = false;
          console.log('skyrotor: the screen may sleep: ' + error.message);
        });
      } else if (!awakeWanted && wakeLockHeld()) {
        var lock = wakeLock;
        wakeLock = null;
        lock.release().catch(function () {});
      }
    }

    // Read from a hidden element whose padding is the safe area, in CSS pixels: the game's
    // screen pixels, since its drawing buffer is the page's size.
    function sendSafeArea() {
      if (!module || !module._skyrotor_safe_area) {
        return;
      }
      var style = getComputedStyle(document.getElementById('safe-area'));
      var inset = function (side) {
        return Math.round(parseFloat(style['padding' + side]) || 0);
      };
      module._skyrotor_safe_area(inset('Left'), inset('Top'), inset('Right'), inset('Bottom'));
    }

    return {
      start: function (game) {
        module = game;
        ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (name) {
          window.addEventListener(name, resumeSound, true);
        });
        document.addEventListener('visibilitychange', function () {
          if (!document.hidden) {
            resumeSound();
          }
          updateWakeLock();
        });
        window.addEventListener('resize', sendSafeArea);
        window.addEventListener('orientationchange', sendSafeArea);
        sendSafeArea();
      },

      // A player's game begins, from a touch or a key a moment ago: the whole screen, held
      // upright, where the browser allows it.
      gameStarting: function () {
        var root = document.documentElement;
        if (document.fullscreenElement || !root.requestFullscreen) {
          return;
        }
        root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
          if (screen.orientation && screen.orientation.lock) {
            return screen.orientation.lock('portrait').catch(function () {});
          }
        }).catch(function () {});
      },

      keepAwake: function (wanted) {
        awakeWanted = wanted;
        updateWakeLock();
      },

      vibrate: function (milliseconds) {
        if (navigator.vibrate) {
          navigator.vibrate(milliseconds);
        }
      },

      // Hands a replay file to the player as a download, named by the moment it was saved so
      // that a player's replays do not overwrite each other.
      downloadReplay: function (bytes) {
        try {
          var now = new Date();
          var two = function (n) { return (n < 10 ? '0' : '') + n; };
          var name = 'skyrotor-' + now.getFullYear() + two(now.getMonth() + 1) +
            two(now.getDate()) + '-' + two(now.getHours()) + two(now.getMinutes()) +
            two(now.getSeconds()) + '.replay';
          var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
          var link = document.createElement('a');
          link.href = url;
          link.download = name;
          document.body.appendChild(link);
          link.click();
          link.remove();
          setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
          return true;
        } catch (error) {
          console.error('skyrotor: the replay could not be handed over: ' + error);
          return false;
        }
      },

      // For the browser check: what the page holds as a player's phone would.
      safeAreaChanged: sendSafeArea,

      state: function () {
        var context = audioContext();
        return { build: SkyrotorBuild, awakeWanted: awakeWanted, wakeLockHeld: wakeLockHeld(),
                 sound: context ? context.state : 'none',
                 fullScreen: !!document.fullscreenElement };
      },
    };
  })();
